#include "LocalServer/Store/Database.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "Engine/Base/Clock.h"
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

// SQLite would copy the log into the file in the commit that finds it long, and wait for the disk there. This does it
// on its own connection instead, without blocking the server's writes, once a commit reports that the log has grown.
class Database::Checkpointer {
public:
    Checkpointer(const std::filesystem::path& file, sqlite3* main) : main_(main) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open(file.c_str(), &connection);
        connection_.reset(connection);
        if (status != SQLITE_OK) return;
        sqlite3_wal_autocheckpoint(main, 0);
        sqlite3_wal_hook(main, &Checkpointer::committed, this);
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    ~Checkpointer() {
        if (!thread_.joinable()) return;
        sqlite3_wal_hook(main_, nullptr, nullptr);
        thread_.request_stop();
        due_.notify_all();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

private:
    // The pages at which SQLite itself would copy the log.
    static constexpr int kLongLog = 1000;

    static int committed(void* self, sqlite3*, const char*, int pages) {
        if (pages >= kLongLog) {
            auto& checkpointer = *static_cast<Checkpointer*>(self);
            {
                const std::scoped_lock lock(checkpointer.mutex_);
                checkpointer.requested_ = true;
            }
            checkpointer.due_.notify_all();
        }
        return SQLITE_OK;
    }

    void run(const std::stop_token& stop) {
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                due_.wait(lock, stop, [this] { return requested_; });
                if (stop.stop_requested()) return;
                requested_ = false;
            }
            // Passive: it copies what no reader needs, and leaves the rest for the next time.
            sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
    }

    sqlite3* main_;
    std::unique_ptr<sqlite3, Close> connection_;
    std::mutex mutex_;
    std::condition_variable_any due_;
    bool requested_ = false;
    std::jthread thread_;
};

Database::Database(const std::filesystem::path& folder) : file_(folder / "server.db") {
    lockFolder(folder);
    try {
        open();
    } catch (const Damaged&) {
        close();
        moveAside();
        open();
    }
    checkpointer_ = std::make_unique<Checkpointer>(file_, connection_.get());
}

Database::~Database() = default;

void Database::open() {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file_.c_str(), &connection);
    connection_.reset(connection);
    check(status);

    // A commit then outlives the process without waiting for the disk; a power cut can only lose the latest ones.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("PRAGMA foreign_keys = ON");
    // Reads every page once, which a player's few accounts make quick, so that damage shows now rather than in a race.
    if (const auto verdict = first(&Row::nextText, "PRAGMA quick_check"); verdict != "ok") {
        throw Damaged(fmt::format("{}: {}", file_.string(), verdict.value_or("no verdict")));
    }
    createTables();
}

void Database::close() {
    statements_.clear();
    connection_.reset();
}

// The file and its write-ahead log go together, under the first free name of the day and time.
void Database::moveAside() {
    const auto stamp = std::chrono::system_clock::to_time_t(Clock::current().wallTime());
    const auto dated = fmt::format("{}.damaged-{:%Y-%m-%d-%H%M%S}", file_.string(), fmt::localtime(stamp));
    setAside_ = dated;
    for (int copy = 2; std::filesystem::exists(setAside_) || std::filesystem::exists(setAside_.string() + "-wal");
         ++copy) {
        setAside_ = fmt::format("{}-{}", dated, copy);
    }
    std::error_code error;
    std::filesystem::rename(file_, setAside_, error);
    if (!error && std::filesystem::exists(file_.string() + "-wal")) {
        std::filesystem::rename(file_.string() + "-wal", setAside_.string() + "-wal", error);
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("{} is damaged and cannot be set aside: {}", file_.string(), error.message()));
    }
    std::filesystem::remove(file_.string() + "-shm", error);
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
    const auto line = fmt::format("{}: {}", file_.string(), sqlite3_errmsg(connection_.get()));
    const int kind = status & 0xFF;
    if (kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT) throw Damaged(line);
    throw std::runtime_error(line);
}

int Database::changedRows() const {
    return sqlite3_changes(connection_.get());
}

std::int64_t Database::lastRowId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

}  // namespace tovin::server
