#pragma once
// The double-width marks of a receipt heading line: a '~' before a character makes the
// register print that character in double width ("~B~A~R" prints BAR wide). Positions are
// byte offsets in the line's text.

#include <cstddef>
#include <string>

namespace tm_document {

inline constexpr char kDoubleWidthMark = '~';

// How many printed characters a part of a line holds, and how many of them are marked.
struct DoubleWidthCount {
    int characters = 0;
    int marked = 0;

    bool None() const { return marked == 0; }
    bool All() const { return characters > 0 && marked == characters; }
};

// The characters of line that [from, to) touches (a mark counts with its character); the
// whole line when from == to.
DoubleWidthCount CountDoubleWidth(const std::string& line, std::size_t from, std::size_t to);

// line with every character that [from, to) touches (the whole line when from == to) marked
// (on) or unmarked; from and to become the span of those characters in the result.
std::string SetDoubleWidth(const std::string& line, std::size_t* from, std::size_t* to, bool on);

// The characters as the register prints them, without their marks.
std::string WithoutDoubleWidthMarks(const std::string& line);

}  // namespace tm_document
