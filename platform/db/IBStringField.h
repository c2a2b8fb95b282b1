#pragma once
// TIBStringField: a persistent field of a TIBQuery, bound at each Open to the result
// column named FieldName, which must be CHAR or VARCHAR. AsString reads it from the
// query's current row as UTF-8.

#include "IBComponent.h"

#include <string>

class TIBQuery;

class TIBStringField : public TIBComponent {
public:
    using TIBComponent::TIBComponent;
    const char* ClassName() const override { return "TIBStringField"; }

    // FieldName and DataSet cannot change while the query is open (EDatabaseError).
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& fieldName);
    // "TABLE"."COLUMN" the field comes from; kept, not used for reading.
    const std::string& Origin() const { return origin_; }
    void SetOrigin(const std::string& origin) { origin_ = origin; }
    // Whether the column is NOT NULL; kept, not used for reading.
    bool Required() const { return required_; }
    void SetRequired(bool required) { required_ = required; }
    // The most characters a value may have.
    int Size() const { return size_; }
    void SetSize(int size) { size_ = size; }
    // True keeps the trailing blanks of a CHAR value (padded to the declared length).
    bool FixedChar() const { return fixedChar_; }
    void SetFixedChar(bool fixedChar) { fixedChar_ = fixedChar; }

    TIBQuery* DataSet() const { return dataSet_; }
    void SetDataSet(TIBQuery* dataSet);
    // The form reader nests a field in its query: the query becomes its DataSet.
    void SetParentComponent(TComponent* parent) override;

    // The value of the query's current row: a CHAR value without its trailing blanks
    // (unless FixedChar), a VARCHAR value as stored; the empty text for NULL, no row or a
    // closed query. Raises EIBClientError "Size Mismatch - Field NAME size is too small for
    // data" for a value of more than Size characters (for CHAR: a declared length above
    // Size, whatever the value), EDatabaseError without a DataSet.
    std::string AsString() const;

protected:
    void Notification(TIBComponent* gone) override;

private:
    friend class TIBQuery;

    std::string fieldName_;
    std::string origin_;
    bool required_ = false;
    int size_ = 20;
    bool fixedChar_ = false;
    TIBQuery* dataSet_ = nullptr;
    int column_ = -1;  // the result column while the query is open
};
