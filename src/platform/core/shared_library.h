#pragma once
// SharedLibrary: a system library the program loads when it first needs it instead of at
// start-up (desktop only). Libraries that a run may never use (the HTTP client, the sound
// mixer) and that pull dozens of others in cost every process a few milliseconds before main
// and slow the dynamic linking of whatever is loaded later (the GL driver). A library once
// loaded stays loaded for the process's life.
//
// Any thread; Open and Bind only touch the dynamic linker, which serialises them.
//
// OnceLoadedTable: a table of one library's functions for the whole process, filled by the
// first Load (header only: the browser build, which links its libraries, fills its tables
// with the linked functions). Main thread only.

#include <cassert>
#include <optional>
#include <string>

namespace platform {

class SharedLibrary {
public:
    // Loads `soname` (e.g. "libcurl.so.4") with its symbols kept to itself; on failure `error`
    // says why and the library is not open.
    static SharedLibrary Open(const char* soname, std::string& error);

    bool open() const { return _handle != nullptr; }
    // Binds `function` to the library's symbol `name`; false (with `error` set) when the
    // library lacks it.
    template <typename Function>
    bool Bind(const char* name, Function& function, std::string& error) const {
        function = reinterpret_cast<Function>(Symbol(name, error));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name, std::string& error) const;
    void* _handle = nullptr;
    std::string _soname;
};

template <class Table>
class OnceLoadedTable {
public:
    // The table, filled by `fill` (bool(Table&, std::string& error)) on the first call only; null
    // with the reason in `error` when it could not be filled, then and on every later call.
    template <class Fill>
    const Table* Load(Fill fill, std::string& error) {
        if (!_tried) {
            _tried = true;
            Table table;
            if (fill(table, _error)) _table = table;
        }
        if (!_table) error = _error;
        return _table ? &*_table : nullptr;
    }
    // The table Load answered. Only for code that holds what came through it (a handle, a
    // chunk, an open device).
    const Table& Loaded() const {
        assert(_table && "a library's function is called before the library was loaded");
        return *_table;
    }

private:
    bool _tried = false;
    std::optional<Table> _table;
    std::string _error;
};

}  // namespace platform
