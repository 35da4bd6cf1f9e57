/*
 * Wraps SQLite's C handles in owning objects and turns its result codes into exceptions through
 * check. Codes that point at the file's content become Damaged, other failures Error. A Statement
 * borrows its Database's connection and must be destroyed first, since sqlite3_close refuses while
 * statements remain.
 */
#include "platform/save/sqlite.h"

#include <sqlite3.h>

namespace platform::sqlite {
namespace {

// Another program, such as a host's cloud save, may hold the file for a moment.
constexpr int kBusyWaitMilliseconds = 250;

// The cases are primary codes, which SQLite returns unless extended result codes are turned on.
void check(int result) {
  switch (result) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: throw Damaged(sqlite3_errstr(result));  // our SQL fails only on a broken schema
    default: throw Error(sqlite3_errstr(result));
  }
}

}  // namespace

Statement::Statement(sqlite3* database, const char* sql) : handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  handle_.reset(statement);
}

void Statement::bindInteger(int parameter, std::int64_t value) {
  check(sqlite3_bind_int64(handle_.get(), parameter, value));
}

void Statement::bindText(int parameter, std::string_view text) {
  check(sqlite3_bind_text64(handle_.get(), parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Statement::bindBytes(int parameter, std::string_view bytes) {
  check(sqlite3_bind_blob64(handle_.get(), parameter, bytes.data(), bytes.size(), SQLITE_STATIC));
}

bool Statement::step() {
  const int result = sqlite3_step(handle_.get());
  if (result != SQLITE_ROW) {
    // Also resets after a failure, before check can throw. Bound values survive a reset, so a
    // caller binds anew whatever must differ in the next run.
    sqlite3_reset(handle_.get());
  }
  check(result);
  return result == SQLITE_ROW;
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(handle_.get(), column);
}

std::string Statement::bytes(int column) const {
  const auto* const first = static_cast<const char*>(sqlite3_column_blob(handle_.get(), column));
  // SQLite gives a null pointer for NULL and for an empty blob, so both read as an empty string.
  // The length is asked for after the pointer, since fetching that may convert the value.
  return first == nullptr ? std::string() : std::string(first, sqlite3_column_bytes(handle_.get(), column));
}

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(path.c_str(), &database);
  // SQLite usually hands out a connection even when opening fails, so it is owned before the
  // result is checked.
  handle_.reset(database);
  check(result);
  check(sqlite3_busy_timeout(database, kBusyWaitMilliseconds));
  // Otherwise closing the last connection would copy the WAL into the main file, changing a save
  // that is being refused.
  check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

void Database::allowCheckpoints() {
  check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

void Database::execute(const std::string& sql) {
  check(sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::rollBack() noexcept {
  // It fails when SQLite has already rolled back by itself, which is just as good.
  sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement Database::firstRow(const char* sql) const {
  Statement statement = prepare(sql);
  if (!statement.step()) {
    throw Damaged("no answer to a query");
  }
  return statement;
}

}  // namespace platform::sqlite
