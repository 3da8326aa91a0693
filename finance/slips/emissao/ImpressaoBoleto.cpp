#include "finance/slips/emissao/ImpressaoBoleto.h"

#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/HistoricoBoleto.h"
#include "framework/ORVEX.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"

namespace boleto {

bool ModoVisualizacao() {
    auto q = NovaConsulta("select MODO_EMISSAO_DOCUMENTO_EDOC   \n  from orvex_rh.funcionario f        \n"
                          " where trim(f.username) = trim(user) ");
    q->Open();
    return !q->IsEmpty() && q->Fields(0).AsString() == "V";
}

bool ImprimeBoletosGerados(const std::vector<std::string>& Boletos, int Imprimir) {
    try {
        const bool visualiza = ModoVisualizacao();
        std::string unido;
        UnePDFs(Boletos, "Merge.pdf", unido);
        if (visualiza || Imprimir == 0) AbreArquivo(unido);
        else ImprimeArquivo(unido);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
    try {
        const std::string caminho = carregarBoleto(SequencialTitulo);
        if (caminho.empty()) return false;
        if (Visualizar) os::ShellOpen(caminho);
        else os::ShellPrint(caminho);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace boleto
