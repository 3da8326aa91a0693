// orvex-host aprova DATA_DIR TITLE [--recusa] | orvex-host aprova DATA_DIR --list: the ERP's
// approval of receivable titles, as far as these modules need it. A title sent for approval
// ("N", "Aguardando Aprovação") becomes approved ("A") or refused ("R") with the approving user
// and the day; --list prints the titles awaiting approval.
#include <iostream>

#include "host/Commands.h"
#include "host/HostSession.h"
#include "host/standins/Aprovacao.h"
#include "platform/core/Text.h"

namespace host {
namespace {

const std::string kUsage = "usage: orvex-host aprova DATA_DIR (TITLE [--recusa] | --list)";

int Lista(HostSession& sessao) {
    std::cout << "TITLE\tNUMBER\tCOMPANY\tVALUE\tCREATED_BY\n";
    for (const auto& t : TitulosAguardandoAprovacao(sessao.Connection()))
        std::cout << t.Titulo.AsString() << '\t' << t.Numero.AsString() << '\t' << t.Empresa.AsString() << '\t'
                  << t.Valor.AsString() << '\t' << t.CriadoPor.AsString() << '\n';
    return 0;
}

int Aprova(const std::vector<std::string>& args) {
    std::vector<std::string> pos;
    bool recusa = false, lista = false;
    for (const auto& a : args) {
        if (a == "--recusa")
            recusa = true;
        else if (a == "--list")
            lista = true;
        else if (a.rfind("--", 0) == 0)
            return Fail("unknown option " + a, 2);
        else
            pos.push_back(a);
    }
    if (lista ? (pos.size() != 1 || recusa) : pos.size() != 2) return Fail(kUsage, 2);
    int64_t titulo = 0;
    if (!lista && !core::text::TryStrToInt(pos[1], titulo)) return Fail("TITLE must be a number", 2);
    try {
        HostSession sessao(pos[0]);
        if (lista) return Lista(sessao);
        AprovaTitulo(sessao.Connection(), static_cast<double>(titulo), recusa);
        std::cout << "title " << pos[1] << (recusa ? " refused" : " approved") << '\n';
        return 0;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}

const CommandRegistrar registrar("aprova", kUsage.substr(std::string("usage: orvex-host ").size()), Aprova);

}  // namespace
}  // namespace host
