/*
 * Carries one SQLite statement from prepare to finalize. A failed prepare leaves a null handle and
 * keeps its error code; the binders then do nothing and Step returns that code, so a caller can
 * chain binds and look only at what Step or Run gives back. Values are bound before the first
 * Step, and the column readers need a live statement whose last Step gave SQLITE_ROW.
 */
#include "platform/store/SqlStatement.h"

#include <sqlite3.h>

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) {
  prepareCode_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (prepareCode_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement& SqlStatement::BindText(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during this call, so the caller's view may end
  // before Step runs.
  if (stmt_) sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::string_view bytes) {
  if (stmt_) sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::BindInt64(int index, std::int64_t value) {
  if (stmt_) sqlite3_bind_int64(stmt_, index, value);
  return *this;
}

SqlStatement& SqlStatement::BindDouble(int index, double value) {
  if (stmt_) sqlite3_bind_double(stmt_, index, value);
  return *this;
}

int SqlStatement::Step() { return stmt_ ? sqlite3_step(stmt_) : prepareCode_; }

int SqlStatement::Run() {
  // Rows are stepped past unread, so this suits statements run for their effect.
  int code = Step();
  while (code == SQLITE_ROW) code = Step();
  return code;
}

std::string SqlStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // The length is asked for after the text, because fetching the text may convert the value and
  // change its byte count. SQL NULL comes back as an empty string.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::string SqlStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
  // SQLite gives a null pointer for a zero-length blob too, so NULL and an empty blob look the
  // same here.
  return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

std::int64_t SqlStatement::ColumnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqlStatement::ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }
