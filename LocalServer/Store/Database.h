// The SQLite file of one data folder. Every failure is a std::runtime_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tovin::server {

// One row of a result, read from left to right.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    std::int64_t nextLong();
    int nextInt() { return static_cast<int>(nextLong()); }
    std::string nextText();

private:
    sqlite3_stmt* statement_;
    int column_ = 0;
};

class Database {
public:
    // Makes the folder and the tables when they are missing. A folder serves one server at a time. A file that SQLite
    // finds damaged is set aside under a dated name, and a new one begun.
    explicit Database(const std::filesystem::path& folder);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Where this start put a damaged file; empty when there was none.
    const std::filesystem::path& setAside() const { return setAside_; }

    // Each statement is prepared once. Its `?` marks take the values, which are numbers or texts.
    // Returns the number of rows changed.
    template <class... Values>
    int run(std::string_view sql, const Values&... values) {
        execute(sql, {Value(values)...}, {});
        return changedRows();
    }

    // Returns the new row's id.
    template <class... Values>
    std::int64_t insert(std::string_view sql, const Values&... values) {
        run(sql, values...);
        return lastRowId();
    }

    // What `read(row)` makes of each row.
    template <class Read, class... Values>
    auto all(Read read, std::string_view sql, const Values&... values) {
        std::vector<std::invoke_result_t<Read, Row&>> records;
        execute(sql, {Value(values)...}, [&](Row& row) { records.push_back(std::invoke(read, row)); });
        return records;
    }

    template <class Read, class... Values>
    auto first(Read read, std::string_view sql, const Values&... values) {
        auto records = all(read, sql, values...);
        return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
    }

    // Keeps all of the work's changes or, when it throws, none. May be nested.
    void atomically(const std::function<void()>& work);

private:
    struct Value {
        explicit Value(std::int64_t value) : number(value) {}
        explicit Value(std::string_view value) : text(value) {}

        std::int64_t number = 0;
        std::optional<std::string_view> text;
    };
    struct Close {
        void operator()(std::FILE* file) const;
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    // What SQLite reports as no database, or a malformed one.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Copies the write-ahead log into the file on a thread of its own, so that its syncs never hold up a reply.
    class Checkpointer;

    void lockFolder(const std::filesystem::path& folder);
    void open();
    void close();
    void moveAside();
    void createTables();
    sqlite3_stmt* prepared(std::string_view sql);
    void execute(std::string_view sql, std::initializer_list<Value> values, const std::function<void(Row&)>& use);
    void check(int status) const;
    int changedRows() const;
    std::int64_t lastRowId() const;

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    std::unique_ptr<std::FILE, Close> lock_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
    // Last, so that it stops before the connection closes.
    std::unique_ptr<Checkpointer> checkpointer_;
};

}  // namespace tovin::server
