// The point-of-sale program's way into the coupon operations: the manager made for the coupon,
// one operation run, its log handed back line by line.
#include <memory>
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/PedidoCupom.h"
#include "fiscal/edoc/SAT.h"
#include "fiscal/edoc/eDoc.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace edoc_cupom_pdv {

struct CupomDoPedido {
    double empresa = 0, pdv = 0;
    std::string tipoNota, situacao, chave;
};

CupomDoPedido LerPedidoCupom(TF_eDoc& j, double id) {
    db::Query q;
    q.SetDatabaseName(j.ConexaoPDV().DatabaseName());
    q.SQL().SetText(
        "SELECT CODIGO_EMPRESA, SEQUENCIAL_PDV, TIPO_NOTA, SITUACAO, CHAVE_ACESSO FROM ORVEX_PDV.CUPOM WHERE ID_CUPOM = :ID");
    q.ParamByName("ID").SetAsFloat(id);
    q.Open();
    if (q.IsEmpty()) throw core::Exception("coupon " + core::text::FormatFloat("0", id) + " not found");
    auto s = [&](const char* c) { return q.FieldByName(c).IsNull() ? std::string() : q.FieldByName(c).AsString(); };
    return {q.FieldByName("CODIGO_EMPRESA").AsFloat(), q.FieldByName("SEQUENCIAL_PDV").AsFloat(), s("TIPO_NOTA"),
            s("SITUACAO"), s("CHAVE_ACESSO")};
}

TTipoEnvioNFCe TipoDoCupom(const std::string& tipoNota) {
    if (tipoNota == "NFE") return TeNFE;
    if (tipoNota == "CFE") return TeCFE;
    return teNFCE;
}

// The operation; its result true or false.
bool Opera(TF_eDoc& j, const std::string& op, const OrvexPedidoCupom& p, TTipoEnvioNFCe tipo, const CupomDoPedido& c) {
    ui::RichEdit* log = j.RichProgresso;
    const double id = p.id_cupom;
    TFormaEmissao normal;
    normal.codigo = 1;
    normal.descricao = "Normal";
    const std::string usuario = RetornaUsuario();
    const std::string justificativa = p.justificativa ? p.justificativa : "";
    const bool cfe = tipo == TeCFE;
    auto situacao = [&] { return LerPedidoCupom(j, id).situacao; };
    if (op == "envia") {
        if (!cfe) return j.EnviarNFCe(log, normal, tipo, id);
        TRetornoManager r;
        j.EnviarCFeSAT(log, normal, r, tipo, id);
        return r.situacao == "A";
    }
    if (op == "reenvia")
        return cfe ? j.ReenviarCFe(log, normal, tipo, usuario, id) : j.ReenviarNFCe(log, normal, 0, tipo, usuario, id);
    if (op == "resolve" && !cfe) {
        std::string saida;
        j.ResolverNFCe(c.chave, log, saida, tipo, id);
        return situacao() == "A";
    }
    if (op == "consulta") {
        if (!cfe) return !j.ConsultarNFCe(c.chave, log, tipo, id).situacao.empty();
        TSAT sat(id, j.FtipoConexao);
        const TRetornoManager r = sat.ConsultarCFeSAT();
        j.RegistrarLogNFCe(r.descricaoRetorno, log, id);
        return !r.situacao.empty();
    }
    if (op == "cancela") {
        if (cfe)
            j.CancelarCFe(c.chave, justificativa, tipo, usuario, log, id);
        else
            j.CancelarNFCe(c.chave, justificativa, tipo, usuario, log, id);
        return situacao() == "C";
    }
    if (op == "imprime") {
        if (cfe) {
            TSAT sat(id, j.FtipoConexao);
            sat.ImprimirCFE(c.chave);
        } else {
            j.ImprimirNFCe(c.chave, log);
        }
        return true;
    }
    if (op == "preview" && !cfe) {
        j.PreviewNFCe(c.chave, log);
        return true;
    }
    if (op == "email" && !cfe) {
        j.EnviarEmailNFCe(p.email ? p.email : "", c.chave, tipo, log, id);
        return true;
    }
    if (op == "xml" && !cfe) {
        j.RecuperarXMLNFCe(c.chave, log, tipo, id);
        return true;
    }
    throw core::Exception("operation " + op + " does not apply to a " + (cfe ? "CF-e" : "NFC-e or NF-e") + " coupon");
}

}  // namespace edoc_cupom_pdv

namespace edoc {

void executarPedidoCupom(OrvexPedidoCupom& p) {
    using namespace edoc_cupom_pdv;
    struct Libera {
        TF_eDoc* j;
        ~Libera() { j->Free(); }
    } manager{ui::Create<TF_eDoc>(&ModuleApplication())};
    TF_eDoc& j = *manager.j;
    const CupomDoPedido c = LerPedidoCupom(j, p.id_cupom);
    const TTipoEnvioNFCe tipo = p.tipo < 0 ? TipoDoCupom(c.tipoNota) : static_cast<TTipoEnvioNFCe>(p.tipo);
    j.setarParametrosEDocNFCe(c.empresa, tcDBE, oePDV, c.pdv);
    bool resultado = false;
    auto entrega = [&] {
        if (!p.linha) return;
        const std::string texto = j.RichProgresso->Text();
        if (texto.empty()) return;
        std::vector<std::string> linhas = core::text::Split(texto, '\n');
        if (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
        for (const std::string& l : linhas) {
            std::string linha = l;
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            p.linha(p.contexto, mascararSenha(linha).c_str());
        }
    };
    try {
        resultado = Opera(j, p.operacao ? p.operacao : "", p, tipo, c);
    } catch (const core::Abort&) {
        resultado = false;
    } catch (...) {
        entrega();
        throw;
    }
    entrega();
    p.resultado = resultado ? 1 : 0;
}

}  // namespace edoc
