#include "LocalServer/Store/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <cstring>
#include <stdexcept>

#include "LocalServer/Store/Schema.h"

namespace tovin::server {

std::int64_t Row::nextLong() {
    return sqlite3_column_int64(statement_, column_++);
}

std::string Row::nextText() {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column_++));
    return text ? text : "";
}

void Database::Close::operator()(std::FILE* file) const {
    std::fclose(file);
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& folder) : file_(folder / "server.db") {
    lockFolder(folder);

    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file_.c_str(), &connection);
    connection_.reset(connection);
    check(status);

    // A commit then outlives the process without waiting for the disk; a power cut can only lose the latest ones.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA foreign_keys = ON");
    createTables();
}

// The system drops the lock with the process, however that ends.
void Database::lockFolder(const std::filesystem::path& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    lock_.reset(std::fopen((folder / "server.lock").c_str(), "ae"));
    if (!lock_) {
        throw std::runtime_error(
            fmt::format("cannot use the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("another server is using the data folder {}", folder.string()));
    }
}

void Database::createTables() {
    const auto taken = static_cast<std::size_t>(first(&Row::nextInt, "PRAGMA user_version").value_or(0));
    if (taken > kSchemaSteps.size()) {
        throw std::runtime_error(fmt::format("{} was written by a newer version", file_.string()));
    }
    for (std::size_t step = taken; step < kSchemaSteps.size(); ++step) {
        const auto script = fmt::format("{} PRAGMA user_version = {};", kSchemaSteps[step], step + 1);
        atomically([&] { check(sqlite3_exec(connection_.get(), script.c_str(), nullptr, nullptr, nullptr)); });
    }
}

void Database::atomically(const std::function<void()>& work) {
    run("SAVEPOINT work");
    try {
        work();
        run("RELEASE work");
    } catch (...) {
        // Unchecked: after some failures SQLite has already rolled back.
        sqlite3_exec(connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto known = statements_.find(sql); known != statements_.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statements_[std::string(sql)].reset(statement);
    return statement;
}

void Database::execute(std::string_view sql, std::initializer_list<Value> values,
                       const std::function<void(Row&)>& use) {
    sqlite3_stmt* statement = prepared(sql);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);

    int mark = 0;
    for (const auto& [number, text] : values) {
        // SQLite would take the null pointer of an empty view for NULL.
        check(text ? sqlite3_bind_text(statement, ++mark, text->empty() ? "" : text->data(),
                                       static_cast<int>(text->size()), SQLITE_TRANSIENT)
                   : sqlite3_bind_int64(statement, ++mark, number));
    }

    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        Row row(statement);
        if (use) use(row);
    }
    check(status);
}

void Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    throw std::runtime_error(fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get())));
}

int Database::changedRows() const {
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::lastRowId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

}  // namespace tovin::server
