#pragma once
// One SQL statement of an attachment, from prepare to free, with the buffers of its
// output row. It speaks the client library's DSQL calls and nothing else; the query
// component decides what to run and what to make of the row.

#include "ClientLibrary.h"
#include "IBHandle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TIBStatement {
public:
    TIBStatement(const TClientLibrary& client, TISCHandle database, TISCHandle transaction);
    ~TIBStatement();  // frees the statement, ignoring what the library says
    TIBStatement(const TIBStatement&) = delete;
    TIBStatement& operator=(const TIBStatement&) = delete;

    // Allocates, prepares (dialect 3) and describes the output columns. Raises
    // EIBInterBaseError with the library's text.
    void Prepare(const std::string& sql);
    bool IsSelect() const;  // asks the library for the statement's type
    void Execute();
    bool Fetch();           // the next row into the buffers; false after the last row
    // Releases the statement and its cursor; raises EIBInterBaseError when the library
    // refuses, the statement counting as released all the same.
    void Free();

    int ColumnCount() const;
    const XSQLVAR& Column(int index) const;
    std::string_view ColumnName(int index) const;  // its alias, as the select names it
    bool IsNull(int index) const;
    // The bytes of a CHAR or VARCHAR value of the fetched row: a CHAR value with its padding.
    std::string_view TextValue(int index) const;

private:
    void Describe();
    void AllocateRow();

    const TClientLibrary& client_;
    TISCHandle database_;
    TISCHandle transaction_;
    TISCHandle handle_ = 0;
    std::unique_ptr<std::byte[]> sqldaMemory_;
    XSQLDA* sqlda_ = nullptr;
    std::vector<std::max_align_t> row_;
    std::vector<ISC_SHORT> indicators_;
};
