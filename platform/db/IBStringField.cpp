/*
 * Reads one column of a query's current row as UTF-8 text. The field knows its query by pointer
 * and its column by index, and refuses a new name or query while a query concerned is open, so the
 * index keeps matching the name. AsString checks the length in characters against Size before it
 * converts the bytes.
 */
#include "IBStringField.h"

#include "IBQuery.h"
#include "IBStatement.h"
#include "IBText.h"
#include "rtl/Exceptions.h"

namespace {

std::string_view TrimTrailingBlanks(std::string_view text)
{
    // For text of nothing but blanks the search gives npos, and the result is empty.
    const auto last = text.find_last_not_of(' ');
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

}  // namespace

void TIBStringField::SetFieldName(const std::string& fieldName)
{
    if (fieldName == fieldName_)
        return;
    if (dataSet_ && dataSet_->Active())
        throw EDatabaseError("Cannot perform this operation on an open dataset");
    fieldName_ = fieldName;
}

void TIBStringField::SetDataSet(TIBQuery* dataSet)
{
    if (dataSet == dataSet_)
        return;
    // Both the query being left and the one being joined must be closed, since columns are bound
    // at Open: a field joining an open query would have no column.
    if ((dataSet_ && dataSet_->Active()) || (dataSet && dataSet->Active()))
        throw EDatabaseError("Cannot perform this operation on an open dataset");
    dataSet_ = dataSet;
    column_ = -1;
    FreeNotification(dataSet);
}

void TIBStringField::SetParentComponent(TComponent* parent)
{
    auto* query = dynamic_cast<TIBQuery*>(parent);
    if (parent && !query)
        throw EDatabaseError("Field '" + fieldName_ + "' can only be nested in a TIBQuery, not in a " +
                             parent->ClassName());
    SetDataSet(query);
}

std::string TIBStringField::AsString() const
{
    if (!dataSet_)
        throw EDatabaseError("Field '" + fieldName_ + "' has no dataset");
    const TIBStatement* row = dataSet_->CurrentRow();
    // NULL returns ahead of the size check, so it never raises, even in a column wider than Size.
    if (!row || column_ < 0 || row->IsNull(column_))
        return std::string();
    const XSQLVAR& column = row->Column(column_);
    const bool utf8 = IsUtf8CharacterSetId(column.sqlsubtype);
    const bool fixed = (column.sqltype & ~1) == SQL_TEXT;
    const std::string_view bytes = row->TextValue(column_);
    // A CHAR(5) column in UTF8 has a sqllen of 20, and 20 / 4 gives its 5 characters. A VARCHAR is
    // measured by the value it holds.
    const int length = fixed ? column.sqllen / BytesPerCharacter(column.sqlsubtype) : DatabaseTextLength(bytes, utf8);
    if (length > size_)
        throw EIBClientError("Size Mismatch - Field " + fieldName_ + " size is too small for data");
    if (!fixed)
        return DatabaseTextToUtf8(bytes, utf8);
    // With "ab" in that CHAR(5), trimming leaves 2 characters and FixedChar adds 3 blanks back;
    // the raw bytes would have carried 18.
    std::string text = DatabaseTextToUtf8(TrimTrailingBlanks(bytes), utf8);
    // A multi-byte set pads to its byte length: pad again to the declared characters.
    if (fixedChar_)
        text.append(std::size_t(length - DatabaseTextLength(TrimTrailingBlanks(bytes), utf8)), ' ');
    return text;
}

void TIBStringField::Notification(TIBComponent* gone)
{
    if (gone == dataSet_) {
        dataSet_ = nullptr;
        column_ = -1;
    }
}
