#pragma once
// Where the values of a JSON text stand (line and column), which the JSON library does not
// keep: for a top-level array, each element and the members of each element that is an object;
// for a top-level object, its members. Run on text that has already parsed.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tm_tables {

struct JsonPlace {
    int line = 1;
    int column = 1;
};

struct JsonObjectPlaces {
    JsonPlace start;
    std::map<std::string, JsonPlace> members;  // by key as written (escapes decoded simply)
};

struct JsonPlaces {
    std::vector<JsonObjectPlaces> elements;  // top-level array
    JsonObjectPlaces object;                 // top-level object
};

JsonPlaces FindJsonPlaces(std::string_view text);

}  // namespace tm_tables
