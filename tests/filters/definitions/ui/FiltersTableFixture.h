#pragma once
// A main window test that reads and writes rows of the Filters table directly.
#include "platform/db/Query.h"
#include "shell/ui/MainWindowFixture.h"

#include <string>

class FiltersTableTest : public MainWindowTest {
protected:
    static void Sql(const std::string& sql) {
        TADOQuery query("testQuery", &DataMod->daConnect);
        query.SetSQL(sql);
        query.ExecSQL();
    }
    // Writes value into column of the row id.
    static void Set(int id, const std::string& column, const std::string& value) {
        TADOQuery query("testQuery", &DataMod->daConnect);
        query.SetSQL("update Filters set " + column + " = :v where ID = " + std::to_string(id));
        query.SetParam("v", TValue(value));
        query.ExecSQL();
    }
    // The text of column in the row id.
    static std::string Column(int id, const std::string& column) {
        TADOQuery read("testQuery", &DataMod->daConnect);
        read.SetSQL("select " + column + " from Filters where ID=" + std::to_string(id));
        read.Open();
        return read.Fields(0).AsString();
    }
};
