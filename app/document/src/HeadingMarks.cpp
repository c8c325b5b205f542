#include "document/HeadingMarks.h"

#include <vector>

namespace tm_document {

namespace {

// One printed character: where it starts, with its mark when it has one.
struct Unit {
    std::size_t start = 0;
    std::size_t length = 1;  // 2 with the mark
    bool marked = false;
};

// A mark takes the character after it, whatever that is ("~~" prints a wide '~'); a mark at
// the very end has no character and stands as an ordinary one.
std::vector<Unit> Units(const std::string& line) {
    std::vector<Unit> units;
    for (std::size_t i = 0; i < line.size();) {
        Unit unit;
        unit.start = i;
        if (line[i] == kDoubleWidthMark && i + 1 < line.size()) {
            unit.length = 2;
            unit.marked = true;
        }
        units.push_back(unit);
        i += unit.length;
    }
    return units;
}

bool Touched(const Unit& unit, std::size_t from, std::size_t to) {
    if (from == to) return true;
    return unit.start < to && unit.start + unit.length > from;
}

}  // namespace

DoubleWidthCount CountDoubleWidth(const std::string& line, std::size_t from, std::size_t to) {
    DoubleWidthCount count;
    for (const Unit& unit : Units(line)) {
        if (!Touched(unit, from, to)) continue;
        ++count.characters;
        if (unit.marked) ++count.marked;
    }
    return count;
}

std::string SetDoubleWidth(const std::string& line, std::size_t* from, std::size_t* to, bool on) {
    std::string result;
    std::size_t spanFrom = std::string::npos;
    std::size_t spanTo = 0;
    for (const Unit& unit : Units(line)) {
        const bool touched = Touched(unit, *from, *to);
        if (touched && spanFrom == std::string::npos) spanFrom = result.size();
        const char character = line[unit.start + unit.length - 1];
        const bool marked = touched ? on : unit.marked;
        if (marked) result += kDoubleWidthMark;
        result += character;
        if (touched) spanTo = result.size();
    }
    *from = spanFrom == std::string::npos ? result.size() : spanFrom;
    *to = spanFrom == std::string::npos ? result.size() : spanTo;
    return result;
}

std::string WithoutDoubleWidthMarks(const std::string& line) {
    std::string printed;
    for (const Unit& unit : Units(line)) printed += line[unit.start + unit.length - 1];
    return printed;
}

}  // namespace tm_document
