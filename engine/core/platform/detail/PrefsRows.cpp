/*
 * Turns the rows of the prefs table into typed values, checking the storage class SQLite reports
 * for each cell instead of relying on its silent conversions. ReadPrefsRows steps through the
 * query and checks the key, rowValue picks the value column by the row's kind, and the result goes
 * into the caller's LoadedRows. A row that fails a check only raises a counter, while an SQLite
 * error ends the read and is returned.
 */
#include "engine/core/platform/detail/PrefsRows.h"

#include <limits>
#include <optional>

namespace engine::detail {

namespace {

// The byte count is asked for after the text, so it measures the UTF-8 form just fetched and a
// string with an embedded zero byte keeps its full length. A null pointer becomes an empty string.
std::string columnText(sqlite3_stmt* st, int column) {
    const unsigned char* text = sqlite3_column_text(st, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(st, column)))
                : std::string();
}

// The value of the current row, or why it does not fit.
std::optional<PrefValue> rowValue(sqlite3_stmt* st, std::string& why) {
    if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) {
        why = "a kind that is not an integer";
        return std::nullopt;
    }
    switch (sqlite3_column_int64(st, 1)) {
        case 0: {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // The value is read as 64 bits so the range can be checked before narrowing:
            // 2147483648 is refused here instead of wrapping to a negative int.
            if (sqlite3_column_type(st, 2) != SQLITE_INTEGER || v < std::numeric_limits<int>::min() ||
                v > std::numeric_limits<int>::max()) {
                why = "an integer value that is missing or out of range";
                return std::nullopt;
            }
            return PrefValue{static_cast<int>(v)};
        }
        case 1: {
            int type = sqlite3_column_type(st, 3);
            // An integer cell is accepted too, so a stored 3 loads as 3.0f; text, blobs and NULL
            // are not converted.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
                why = "a float value that is missing";
                return std::nullopt;
            }
            return PrefValue{static_cast<float>(sqlite3_column_double(st, 3))};
        }
        case 2:
            if (sqlite3_column_type(st, 4) != SQLITE_TEXT) {
                why = "a string value that is not text";
                return std::nullopt;
            }
            return PrefValue{columnText(st, 4)};
        default:
            why = "an unknown kind";
            return std::nullopt;
    }
}

}  // namespace

int ReadPrefsRows(sqlite3* db, LoadedRows& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs;", -1, &st, nullptr);
    // A failed prepare leaves st null, so there is nothing to finalize on this path.
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::string why;
        std::optional<PrefValue> value;
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT)
            why = "a key that is not text";
        else
            value = rowValue(st, why);
        if (value) {
            // Assignment lets a later row with the same key replace an earlier one.
            out.values[columnText(st, 0)] = std::move(*value);
        } else if (out.skipped++ == 0) {
            out.firstSkipReason = why;
        }
    }
    sqlite3_finalize(st);
    // This is the code of the last step, not of the finalize. After an error partway, the rows
    // read so far remain in out, so the caller must check for SQLITE_DONE.
    return rc;
}

}  // namespace engine::detail
