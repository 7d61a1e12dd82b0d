// make_database OUTPUT SCRIPT...
// Creates OUTPUT afresh and runs every SCRIPT into it, in order, in one transaction.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

static bool run(sqlite3* db, const std::string& sql, const char* what) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "make_database: %s: %s\n", what, err ? err : "error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_database OUTPUT SCRIPT...\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string temp = output + ".part";
    std::remove(temp.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open(temp.c_str(), &db) != SQLITE_OK) {
        std::fprintf(stderr, "make_database: cannot create %s\n", temp.c_str());
        return 1;
    }
    bool ok = run(db, "BEGIN", "begin");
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
    if (!ok || std::rename(temp.c_str(), output.c_str()) != 0) {
        std::remove(temp.c_str());
        return 1;
    }
    return 0;
}
