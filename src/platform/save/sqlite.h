#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// The little of SQLite that the save file needs, with ownership and exceptions.
namespace platform::sqlite {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fault is in the file's content, not in the disk or its permissions: trying again will not help.
class Damaged : public Error {
 public:
  using Error::Error;
};

class Statement {
 public:
  Statement(sqlite3* database, const char* sql);

  // Parameters count from 1. The bytes are not copied and must outlast the next step.
  void bindInteger(int parameter, std::int64_t value);
  void bindText(int parameter, std::string_view text);
  void bindBytes(int parameter, std::string_view bytes);

  // Moves to the next row. After the last one the statement is ready to run again.
  bool step();

  // Columns count from 0.
  [[nodiscard]] std::int64_t integer(int column) const;
  [[nodiscard]] std::string bytes(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

class Database {
 public:
  // Opens or creates the file. Until allowCheckpoints, closing it again leaves its bytes as they were.
  explicit Database(const std::string& path);

  void allowCheckpoints();
  void execute(const std::string& sql);
  void rollBack() noexcept;
  [[nodiscard]] Statement prepare(const char* sql) const { return {handle_.get(), sql}; }

  // A statement that stands on the first row of its result.
  [[nodiscard]] Statement firstRow(const char* sql) const;

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace platform::sqlite
