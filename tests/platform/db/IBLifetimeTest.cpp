// References between the components: set in any order, and cleared when the component
// they point to is freed, whichever is freed first and whatever it had open.
#include "CheckComponents.h"
#include "DbTestHelpers.h"
#include "support/FirebirdFixture.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace fbtest;

namespace {

class IBLifetime : public ::testing::Test {
protected:
    // The order of the members matters: path is made inside folder and so needs it built first,
    // and window is destroyed before both, which detaches from the file.
    TempFolder folder;
    std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    CheckComponents window;
};

TEST_F(IBLifetime, ReferencesMaySetInAnyOrder)
{
    // The form owns the components created below with new and frees them, so the test deletes none
    // of them.
    TComponent form(nullptr);
    auto* field = new TIBStringField(&form);
    auto* transaction = new TIBTransaction(&form);
    auto* query = new TIBQuery(&form);
    field->SetFieldName("VER_VERSION");
    field->SetSize(10);
    // The field joins the query before the query has a database, a transaction or a statement.
    field->SetDataSet(query);
    query->SetTransaction(transaction);
    query->SQL() = {"Select * from T_VERSION_BASE"};
    auto* database = new TIBDatabase(&form);
    // The database and the transaction refer to each other. Each side is set on its own here,
    // after the query already points to the transaction.
    database->SetDefaultTransaction(transaction);
    query->SetDatabase(database);
    transaction->SetDefaultDatabase(database);
    database->SetLoginPrompt(false);
    database->SetDatabaseName(path);
    database->Params() = {"user_name=SYSDBA", "password=quiltbird", "lc_ctype=ISO8859_1"};
    // This order is fixed, unlike the order of the references: the transaction needs a connected
    // database, and the query needs both.
    database->SetConnected(true);
    transaction->SetActive(true);
    query->Open();
    EXPECT_EQ(field->AsString(), "3.35");
}  // the form frees them all, latest first, the query still open

TEST_F(IBLifetime, FreeingTheTransactionClearsItsReferences)
{
    window.Attach(path);
    // The transaction is deleted while the query reads through it. The window lives on, so its
    // destructor must not free the component a second time.
    delete window.IBT_BASE;
    EXPECT_EQ(window.ibd_BASE->DefaultTransaction(), nullptr);
    EXPECT_EQ(window.IBQDLL->Transaction(), nullptr);
    EXPECT_FALSE(window.IBQDLL->Active());
    // Only what depended on the transaction ends; the attachment itself stays.
    EXPECT_TRUE(window.ibd_BASE->Connected());
    // A query without a transaction falls back to the database's default one. That reference was
    // cleared as well, so nothing is left to use.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBQDLL->Open(); }), "IBQDLL: Transaction not assigned");
}

TEST_F(IBLifetime, FreeingTheDatabaseEndsWhatIsOpenAndClearsItsReferences)
{
    window.Attach(path);
    // The components that stay behind must be closed as part of this, since their handles mean
    // nothing once the attachment is gone.
    delete window.ibd_BASE;
    EXPECT_FALSE(window.IBQDLL->Active());
    EXPECT_FALSE(window.IBT_BASE->Active());
    EXPECT_EQ(window.IBQDLL->Database(), nullptr);
    EXPECT_EQ(window.IBT_BASE->DefaultDatabase(), nullptr);
    EXPECT_EQ(ReadVersionRows(path), VersionRows{"3.35"});  // detached: the file opens again
}

TEST_F(IBLifetime, FreeingTheQueryLeavesTheFieldWithoutDataSet)
{
    window.Attach(path);
    delete window.IBQDLL;
    EXPECT_EQ(window.IBQDLLVER_VERSION->DataSet(), nullptr);
    // A field without a query raises, while a field whose query is merely closed reads as an empty
    // text.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { window.IBQDLLVER_VERSION->AsString(); }),
              "Field 'VER_VERSION' has no dataset");
    EXPECT_TRUE(window.IBT_BASE->Active());
    window.ibd_BASE->SetConnected(false);
}

TEST_F(IBLifetime, FreeingTheFieldTakesItOutOfTheQuery)
{
    delete window.IBQDLLVER_VERSION;
    EXPECT_TRUE(window.IBQDLL->Fields().empty());
    // Opening looks up a column for each field of the query, so with no fields there is nothing
    // that could be missing or of the wrong type.
    window.Attach(path);  // a query without fields opens
    EXPECT_TRUE(window.IBQDLL->Active());
}

TEST_F(IBLifetime, AFieldIsNestedOnlyInAQuery)
{
    auto* field = window.IBQDLLVER_VERSION;
    EXPECT_EQ(field->DataSet(), window.IBQDLL);
    // The message names the class of the refused parent, so a field nested in the wrong place can
    // be found from the text alone.
    EXPECT_EQ(MessageOf<EDatabaseError>([&] { field->SetParentComponent(window.ibd_BASE); }),
              "Field 'VER_VERSION' can only be nested in a TIBQuery, not in a TIBDatabase");
    // A null parent is accepted and takes the field out of its query.
    field->SetParentComponent(nullptr);
    EXPECT_EQ(field->DataSet(), nullptr);
}

TEST_F(IBLifetime, AnOpenQueryKeepsItsFields)
{
    window.Attach(path);
    // Opening ties the field to a column of the result. Renaming it or moving it out while the
    // query is open would break that tie, so both are refused.
    EXPECT_THROW(window.IBQDLLVER_VERSION->SetFieldName("OTHER"), EDatabaseError);
    EXPECT_THROW(window.IBQDLLVER_VERSION->SetDataSet(nullptr), EDatabaseError);
    // The refused calls must have changed nothing: the value still reads.
    EXPECT_EQ(window.IBQDLLVER_VERSION->AsString(), "3.35");
}

}  // namespace
