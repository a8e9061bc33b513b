// Reading the rows of the preferences table into typed values. A row that does not fit the table's
// rules (a key that is not text, an unknown kind, a value of the wrong type) is left out and
// counted, so one odd row cannot stop the game from starting.
#pragma once

#include <sqlite3.h>

#include <string>
#include <unordered_map>
#include <variant>

namespace engine::detail {

// The stored kinds in the order of the table's "kind" column: 0 integer, 1 float, 2 string.
using PrefValue = std::variant<int, float, std::string>;

struct LoadedRows {
    std::unordered_map<std::string, PrefValue> values;
    int skipped = 0;
    std::string firstSkipReason;
};

// Returns SQLite's result code of the read (SQLITE_DONE when every row was seen).
int ReadPrefsRows(sqlite3* db, LoadedRows& out);

}  // namespace engine::detail
