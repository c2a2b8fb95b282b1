// Property tables of the database components, as form data names them.
#include "db/IBDatabase.h"
#include "db/IBQuery.h"
#include "db/IBStringField.h"
#include "db/IBTransaction.h"
#include "ui/FormReader.h"

using namespace props;

namespace {

template <class T>
T& Cast(TComponent& component) { return static_cast<T&>(component); }

const bool registered = [] {
    RegisterComponentClass<TIBDatabase>("TIBDatabase", "TComponent")
        .Property("DatabaseName", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBDatabase>(c).SetDatabaseName(String(v, r)); })
        .Property("Params.Strings", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBDatabase>(c).Params() = Strings(v, r); })
        .Property("LoginPrompt", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBDatabase>(c).SetLoginPrompt(Bool(v, r)); })
        .Property("DefaultTransaction", Reference(&TIBDatabase::SetDefaultTransaction));
    RegisterComponentClass<TIBTransaction>("TIBTransaction", "TComponent")
        .Property("DefaultDatabase", Reference(&TIBTransaction::SetDefaultDatabase));
    RegisterComponentClass<TIBQuery>("TIBQuery", "TComponent")
        .Property("Database", Reference(&TIBQuery::SetDatabase))
        .Property("Transaction", Reference(&TIBQuery::SetTransaction))
        .Property("SQL.Strings", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBQuery>(c).SQL() = Strings(v, r); });
    RegisterComponentClass<TIBStringField>("TIBStringField", "TComponent")
        .Property("FieldName", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBStringField>(c).SetFieldName(String(v, r)); })
        .Property("Origin", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBStringField>(c).SetOrigin(String(v, r)); })
        .Property("Required", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBStringField>(c).SetRequired(Bool(v, r)); })
        .Property("Size", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBStringField>(c).SetSize(Int(v, r)); })
        .Property("FixedChar", [](TComponent& c, const TFormValue& v, TFormReader& r) { Cast<TIBStringField>(c).SetFixedChar(Bool(v, r)); });
    return true;
}();

}  // namespace
