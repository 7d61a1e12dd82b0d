#pragma once
// A fresh copy of the main database, opened through a connection string of the
// program's form, with a doubled "/" before "Data" as the program builds it.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

inline std::string ConnectionText(const std::string& path) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Password=;User ID=admin;Data Source=" + path +
           ";Persist Security Info=True;Jet OLEDB:Database Password=plumvextorn";
}

class MainDatabaseTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        connection.SetConnectionString(ConnectionText(folder.Path() + "/Data/Quorvant_data.mdb"));
        connection.Open();
        // The cases are written against the first fifteen catalogue rows; the
        // shipped catalogue holds more.
        connection.Execute("delete from lottery where rowid > 15");
    }

    // Opens query on sql and returns it.
    TADOQuery& OpenQuery(TADOQuery& query, const std::string& sql) {
        query.SetSQL(sql);
        query.Open();
        return query;
    }

    // The values of one column over every row, from a fresh query.
    std::vector<std::string> Column(const std::string& sql, const std::string& field) {
        TADOQuery reader("reader", &connection);
        OpenQuery(reader, sql);
        std::vector<std::string> values;
        for (reader.First(); !reader.Eof(); reader.Next()) values.push_back(reader.FieldByName(field).AsString());
        return values;
    }

    int Count(const std::string& table) {
        TADOQuery counter("counter", &connection);
        return OpenQuery(counter, "select count(*) from " + table).Fields(0).AsInteger();
    }

    TADOConnection connection{"daConnect"};
};
