// Declares a record's fields from one list, so that everything that walks the fields (the
// configuration dump of the document tool) reads the same list the declarations come from.
// A list is a macro taking X and calling X(type, name) or X(type, name, initial value).
#pragma once

#define ZEL_RECORD_STATIC_FIELD(type, name, ...) static inline type name __VA_OPT__(= __VA_ARGS__);
