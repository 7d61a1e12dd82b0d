// make_database OUTPUT SCRIPT...
//   Creates OUTPUT afresh and runs every SCRIPT into it, in order, in one transaction.
// make_database --add-tables TARGET SHIPPED
//   Adds to the existing database TARGET every table of SHIPPED that TARGET lacks,
//   with its rows, in one transaction; the tables TARGET has keep their rows.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Runs every statement in `sql` through sqlite3_exec; on failure it prints `what` and SQLite's
// message (or "error" when there is none), frees that message and returns false.
static bool run(sqlite3* db, const std::string& sql, const char* what) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "make_database: %s: %s\n", what, err ? err : "error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Every later step is skipped once `ok` turns false, and the final ROLLBACK then undoes whatever
// the transaction did.
static int AddTables(const std::string& target, const std::string& shipped) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing TARGET fails here instead of becoming an empty
    // database; the handle is closed even on failure.
    if (sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "make_database: cannot open %s\n", target.c_str());
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt* attach = nullptr;
    // The path is bound as a parameter, so quotes in it need no escaping.
    bool ok = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS shipped", -1, &attach, nullptr) == SQLITE_OK &&
              sqlite3_bind_text(attach, 1, shipped.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
              sqlite3_step(attach) == SQLITE_DONE;
    sqlite3_finalize(attach);
    if (!ok) std::fprintf(stderr, "make_database: cannot read %s\n", shipped.c_str());
    // BEGIN comes only after ATTACH, since SQLite refuses to attach a database inside a
    // transaction.
    ok = ok && run(db, "BEGIN", "begin");
    std::vector<std::pair<std::string, std::string>> missing;
    sqlite3_stmt* list = nullptr;
    // Lists the tables of SHIPPED whose names MAIN lacks, leaving out SQLite's internal tables;
    // ORDER BY name fixes the order of creation and of the messages.
    if (ok && sqlite3_prepare_v2(db,
                                 "SELECT name, sql FROM shipped.sqlite_master WHERE type = 'table' AND "
                                 "name NOT LIKE 'sqlite_%' AND name NOT IN "
                                 "(SELECT name FROM main.sqlite_master WHERE type = 'table') ORDER BY name",
                                 -1, &list, nullptr) == SQLITE_OK) {
        while (sqlite3_step(list) == SQLITE_ROW)
            missing.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
    } else {
        ok = false;
    }
    sqlite3_finalize(list);
    // Each table is made by its own CREATE statement from SHIPPED, so SELECT * fills the columns
    // in the same order.
    for (const auto& [name, sql] : missing) {
        std::string quoted = "\"";
        // Doubling embedded double quotes keeps the name a single identifier, e.g. a"b becomes
        // "a""b".
        for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += "\"";
        ok = ok && run(db, sql, name.c_str()) &&
             run(db, "INSERT INTO main." + quoted + " SELECT * FROM shipped." + quoted, name.c_str());
        if (ok) std::printf("make_database: %s gains table %s\n", target.c_str(), name.c_str());
    }
    ok = ok && run(db, "COMMIT", "commit");
    // Reached also when BEGIN itself failed; the rollback's own error message is then printed too.
    if (!ok) run(db, "ROLLBACK", "rollback");
    sqlite3_close(db);
    return ok ? 0 : 1;
}

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--add-tables") return AddTables(argv[2], argv[3]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_database OUTPUT SCRIPT... | make_database --add-tables TARGET SHIPPED\n");
        return 2;
    }
    const std::string output = argv[1];
    // The database is built under OUTPUT.part, and any leftover from an earlier run is removed
    // first, so OUTPUT is touched only by the final rename.
    const std::string temp = output + ".part";
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "make_database: cannot create %s\n", temp.c_str());
        return 1;
    }
    bool ok = run(db, "BEGIN", "begin");
    // Scripts run in argument order, each read whole and executed as one batch; the first failure
    // stops the loop.
    for (int i = 2; ok && i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "make_database: cannot read %s\n", argv[i]);
            ok = false;
            break;
        }
        std::ostringstream text;
        text << in.rdbuf();
        ok = run(db, text.str(), argv[i]);
    }
    ok = ok && run(db, "COMMIT", "commit");
    sqlite3_close(db);
    // On any failure, including the rename, the partial file is deleted and OUTPUT is left as it
    // was.
    if (!ok || std::rename(temp.c_str(), output.c_str()) != 0) {
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
