#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQLite statement; values always go in as bound parameters.
class SqlStatement {
 public:
  SqlStatement(sqlite3* db, std::string_view sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  int PrepareCode() const { return prepareCode_; }

  SqlStatement& BindText(int index, std::string_view text);  // index from 1
  SqlStatement& BindBlob(int index, std::string_view bytes);
  SqlStatement& BindInt64(int index, std::int64_t value);
  SqlStatement& BindDouble(int index, double value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Steps to the end; the last code (SQLITE_DONE on success).
  int Run();

  std::string ColumnText(int column) const;  // column from 0
  std::string ColumnBlob(int column) const;
  std::int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepareCode_ = 0;
};
