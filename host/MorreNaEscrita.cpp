#include "host/MorreNaEscrita.h"

#include <signal.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/db/Connection.h"

namespace host {

namespace {

class MorreNaEscrita final : public db::Connection {
public:
    MorreNaEscrita(db::Connection& base, long n) : base_(base), restam_(n) {}
    db::ResultSet Execute(std::string_view sql, db::BindList& binds) override {
        if (Escreve(sql)) Conta();
        return base_.Execute(sql, binds);
    }
    bool InTransaction() const override { return base_.InTransaction(); }
    void StartTransaction() override { base_.StartTransaction(); }
    void Commit() override {
        Conta();
        base_.Commit();
    }
    void Rollback() override { base_.Rollback(); }
    std::string UserName() const override { return base_.UserName(); }

private:
    static bool Escreve(std::string_view sql) {
        const auto inicio = sql.find_first_not_of(" \t\r\n(");
        if (inicio == std::string_view::npos) return false;
        std::string palavra;
        for (size_t i = inicio; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
            palavra += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
        return palavra == "INSERT" || palavra == "UPDATE" || palavra == "DELETE" || palavra == "MERGE" ||
               palavra == "BEGIN" || palavra == "DECLARE" || palavra == "COMMIT";
    }
    void Conta() {
        if (--restam_ == 0) ::raise(SIGKILL);
    }
    db::Connection& base_;
    long restam_;
};

}  // namespace

std::unique_ptr<db::Connection> ConexaoQueMorre(db::Connection& base) {
    const char* n = std::getenv("ORVEX_KILL_AT_WRITE");
    if (!n || std::atol(n) <= 0) return nullptr;
    return std::make_unique<MorreNaEscrita>(base, std::atol(n));
}

}  // namespace host
