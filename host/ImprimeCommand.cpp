// orvex-host imprime DATA_DIR ENTRY --notas N[,N...] [--primeiro N] [--data-base DD/MM/YYYY]
//                    [--condicoes TEXT] [--module-dir DIR]
// orvex-host imprime DATA_DIR --list
// Prints the slips or duplicatas of billed invoices as the host's billed-invoice windows do: the
// invoices' keys in the window's comma list (or under IN-list key 0 for a plant of activity FRIG
// or SOAP), for a slip entry the titles query from the window's statement and the call of
// bankdesk's ENTRY with the query and the window's dot-matrix component, for a duplicata entry
// the invoices' open titles under key 2 and the call with the billed-invoice window. Set-up
// dialogs are confirmed; --condicoes answers the special-conditions box. Every print job goes to
// DATA_DIR/impressoes/ and is named on standard output ("printed: PATH").
// --list prints the billed invoices: key, number, bank, its slip entry and title count.
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "bankfiles/returns/windows/NotaFaturada.h"
#include "bankfiles/returns/windows/NotaFaturadaImpressao.h"
#include "host/Commands.h"
#include "host/EntradaBankdesk.h"
#include "host/HostSession.h"
#include "host/Impressoes.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Connection.h"
#include "platform/db/engine/Server.h"
#include "platform/ui/BatchInteraction.h"
#include "platform/ui/Dispatch.h"

namespace host {
namespace imprime_command {

namespace fs = std::filesystem;
namespace text = core::text;

const std::string kUsage =
    "usage: orvex-host imprime DATA_DIR (ENTRY --notas N[,N...] [--primeiro N] [--data-base DD/MM/YYYY] "
    "[--condicoes TEXT] [--module-dir DIR] | --list)";

using BoletoFn = void (*)(db::Query*&, print::TextPrinter*&);
using DuplicataFn = void (*)(TF_Nota_Faturada*&);

// Batch, but the printer set-up is confirmed and the special conditions are the typed ones.
class InteracaoImprime : public ui::BatchInteraction {
public:
    InteracaoImprime(std::ostream& out, std::optional<std::string> condicoes)
        : ui::BatchInteraction(out), condicoes_(std::move(condicoes)) {}
    std::optional<ui::PrintRequest> PrintDialog(const ui::PrintRequest& request) override { return request; }
    std::optional<std::string> InputBox(const ui::InputRequest& request) override {
        if (condicoes_ && request.caption == "Condições Especiais") return condicoes_;
        return ui::BatchInteraction::InputBox(request);
    }

private:
    std::optional<std::string> condicoes_;
};

bool EntradaDeDuplicata(const std::string& entrada) { return entrada.rfind("ex_impressao_duplicata_", 0) == 0; }

struct Opcoes {
    std::vector<std::string> pos;
    std::vector<int64_t> notas;
    double primeiro = 1;
    std::optional<core::DateTime> dataBase;
    std::optional<std::string> condicoes;
    std::string moduleDir;
    bool lista = false;
};

// The option's value, or the reason it is refused.
std::optional<std::string> LeOpcoes(const std::vector<std::string>& args, Opcoes& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--list") {
            o.lista = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) {
            o.pos.push_back(a);
            continue;
        }
        if (i + 1 >= args.size()) return a + " needs a value";
        const std::string& v = args[++i];
        int64_t n = 0;
        if (a == "--notas") {
            for (const auto& parte : text::Split(v, ',')) {
                if (!text::TryStrToInt(text::Trim(parte), n) || n <= 0) return "--notas takes invoice keys: " + v;
                o.notas.push_back(n);
            }
        } else if (a == "--primeiro") {
            if (!text::TryStrToInt(v, n) || n <= 0) return "--primeiro takes a slip number: " + v;
            o.primeiro = static_cast<double>(n);
        } else if (a == "--data-base") {
            core::DateTime d;
            if (!text::TryStrToDate(v, d)) return "--data-base takes a date DD/MM/YYYY: " + v;
            o.dataBase = d;
        } else if (a == "--condicoes") {
            o.condicoes = v;
        } else if (a == "--module-dir") {
            o.moduleDir = v;
        } else {
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

int Lista(HostSession& sessao) {
    auto rs = sessao.Session().Execute(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NUMERO_NOTA, N.CODIGO_BANCO, B.PROCEDURE_IMPRIME_BOLETO,\n"
        "       (SELECT COUNT(*) FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
        "         WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) TITULOS\n"
        "  FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX_FIN.BANCO B\n"
        " WHERE B.CODIGO_BANCO (+) = N.CODIGO_BANCO\n"
        " ORDER BY N.SEQUENCIAL_NOTA_SAIDA");
    std::cout << "KEY\tNUMBER\tBANK\tPROCEDURE_IMPRIME_BOLETO\tTITLES\n";
    for (const auto& r : rs.rows)
        std::cout << r[0].AsString() << '\t' << r[1].AsString() << '\t' << r[2].AsString() << '\t'
                  << text::Trim(r[3].AsString()) << '\t' << r[4].AsString() << '\n';
    return 0;
}

int Imprime(const std::vector<std::string>& args) {
    Opcoes o;
    if (auto erro = LeOpcoes(args, o)) return Fail(*erro, 2);
    if (o.lista ? o.pos.size() != 1 : (o.pos.size() != 2 || o.notas.empty())) return Fail(kUsage, 2);

    InteracaoImprime interacao(std::cout, o.condicoes);
    ui::InteractionScope escopoInteracao(&interacao);
    std::unique_ptr<HostSession> sessao;
    try {
        sessao = std::make_unique<HostSession>(o.pos[0]);
        if (o.lista) return Lista(*sessao);
        sessao->WriteSessionRows(sessao->ConnectionParameters());
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
    const std::string entrada = o.pos[1];
    Impressoes impressoes(o.pos[0]);
    TModuloBankdesk modulo;
    if (int falha = modulo.Abre(o.moduleDir, entrada)) return falha;

    TAliasesSessao aliases(*sessao);
    int codigo = 0;
    try {
        db::AliasScope escopo(aliases.Aliases);
        // The entries' working directory, where their printer files land.
        const fs::path trabalho = fs::path(o.pos[0]) / "impressoes";
        fs::create_directories(trabalho);
        fs::current_path(trabalho);
        for (int64_t nota : o.notas) {
            auto existe = sessao->Session().Execute(
                "SELECT CODIGO_BANCO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota));
            if (existe.rows.empty()) return Fail("invoice " + std::to_string(nota) + " not found", 1);
        }
        // The billed-invoice window's keys and comma list serve its slip window too.
        TF_Nota_Faturada notas(nullptr);
        TF_Nota_Faturada* F_Nota_Faturada = &notas;
        notas.SelecionaNotas(std::vector<double>(o.notas.begin(), o.notas.end()));
        std::function<void()> chamada;
        TF_Nota_Faturada_Detalhe_Impressao janela(nullptr);
        if (EntradaDeDuplicata(entrada)) {
            chamada = [&] { reinterpret_cast<DuplicataFn>(modulo.Entrada)(F_Nota_Faturada); };
        } else {
            auto banco = sessao->Session().Execute(
                "SELECT CODIGO_BANCO FROM ORVEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = " +
                std::to_string(o.notas.back()));
            janela.PreparaTitulos(notas.clausula_in, o.primeiro, banco.rows[0][0].AsFloat(),
                                  o.dataBase.value_or(core::Clock::Today()));
            chamada = [&] {
                db::Query* titulos = &janela.Q_Impressao_Boleto;
                print::TextPrinter* rd = &janela.RDprint;
                reinterpret_cast<BoletoFn>(modulo.Entrada)(titulos, rd);
            };
        }
        modulo.DBSync(nullptr, &sessao->Connection(), nullptr);
        sessao->EndHandOver();
        try {
            chamada();
        } catch (const core::Abort&) {
            codigo = Fail("printing cancelled", 1);
        } catch (const std::exception& e) {
            codigo = Fail(entrada + ": " + e.what(), 1);
        }
        modulo.LibExit();
    } catch (const std::exception& e) {
        codigo = Fail(e.what(), 1);
    }
    ui::Dispatch::ProcessPending();
    return codigo;
}

const CommandRegistrar registrar("imprime", kUsage.substr(std::string("usage: orvex-host ").size()), Imprime);

}  // namespace
}  // namespace host
