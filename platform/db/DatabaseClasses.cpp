// Property tables of the database components, as form data names them.
#include "db/IBDatabase.h"
#include "db/IBQuery.h"
#include "db/IBStringField.h"
#include "db/IBTransaction.h"
#include "ui/FormReader.h"

using namespace props;

namespace {

// The initializer runs during static initialization and fills the tables as a side effect; the
// constant exists only to give it a place to run.
const bool registered = [] {
    // The strings are the names looked up in form data, so they must keep their spelling even if a
    // setter is renamed. Params has no setter: the lambda assigns through the reference and
    // replaces the whole list.
    RegisterComponentClass<TIBDatabase>("TIBDatabase", "TComponent")
        .Property("DatabaseName", StringProperty(&TIBDatabase::SetDatabaseName))
        .Property("Params.Strings", [](TComponent& c, const TFormValue& v, TFormReader& r) { As<TIBDatabase>(c).Params() = Strings(v, r); })
        .Property("LoginPrompt", BoolProperty(&TIBDatabase::SetLoginPrompt))
        .Property("DefaultTransaction", Reference(&TIBDatabase::SetDefaultTransaction));
    RegisterComponentClass<TIBTransaction>("TIBTransaction", "TComponent")
        .Property("DefaultDatabase", Reference(&TIBTransaction::SetDefaultDatabase));
    // A query without a Transaction entry falls back on its database's default transaction when it
    // opens.
    RegisterComponentClass<TIBQuery>("TIBQuery", "TComponent")
        .Property("Database", Reference(&TIBQuery::SetDatabase))
        .Property("Transaction", Reference(&TIBQuery::SetTransaction))
        .Property("SQL.Strings", [](TComponent& c, const TFormValue& v, TFormReader& r) { As<TIBQuery>(c).SQL() = Strings(v, r); });
    // FieldName is what the query later matches against its result columns, ignoring case.
    RegisterComponentClass<TIBStringField>("TIBStringField", "TComponent")
        .Property("FieldName", StringProperty(&TIBStringField::SetFieldName))
        .Property("Origin", StringProperty(&TIBStringField::SetOrigin))
        .Property("Required", BoolProperty(&TIBStringField::SetRequired))
        .Property("Size", IntProperty(&TIBStringField::SetSize))
        .Property("FixedChar", BoolProperty(&TIBStringField::SetFixedChar));
    return true;
}();

}  // namespace
