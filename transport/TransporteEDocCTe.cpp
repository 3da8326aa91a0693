// The CT-e and trip members of the transport half.
#include "transport/TransporteEDoc.h"

#include "fiscal/edoc/eDoc.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Variant.h"
#include "transport/CTeCancelamento.h"
#include "transport/CTeEnvio.h"
#include "transport/CTeRomaneio.h"
#include "transport/Inutilizacao_CTe.h"
#include "transport/eDocCTeAbas.h"

#include <algorithm>
#include <vector>

namespace transporte {

namespace transporte_cte {

// What the transport half keeps on a manager window: the selected CT-e (IN-list key 1).
class CTeDaJanela : public ui::Component {
public:
    explicit CTeDaJanela(ui::Component* owner) : ui::Component(owner) {
        SetName("CTeDaJanela");
        Q_CTeSelecionado.SetDatabaseName("Data_Base");
        Q_CTeSelecionado.SQL().SetText(
            "SELECT C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO, C.FECHADO,"
            "       C.FORMA_EMISSAO, C.TOMADOR_PAPEL, C.CODIGO_EMPRESA, C.EMITENTE_ID_ENTIDADE,"
            "       NVL(CAT.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,"
            "       NVL(CAT.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA"
            "  FROM ORVEX_FIS.CTE C, ORVEX_FIS.CATEGORIA_CTE CAT"
            " WHERE C.ID_CTE IN (SELECT I.NUMERO FROM ORVEX.CLAUSULA_IN I WHERE I.CHAVE = 1)"
            "   AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE"
            " ORDER BY C.NUMERO_DOCUMENTO");
    }
    db::Query Q_CTeSelecionado;
};

CTeDaJanela& Dados(TF_eDoc& janela) {
    if (auto* dados = dynamic_cast<CTeDaJanela*>(janela.FindComponent("CTeDaJanela"))) return *dados;
    return *ui::Create<CTeDaJanela>(&janela);
}

}  // namespace transporte_cte

bool TransporteEDoc::AbaAtivaCTe(TF_eDoc& janela) { return emModoCTe(janela); }
db::Query* TransporteEDoc::QueryAtivaCTe(TF_eDoc& janela) { return queryAtivaCTe(janela); }
void TransporteEDoc::EnviarCTe(TF_eDoc& janela) { cte_envio::enviarCTe(janela, *SelecionarCTe(janela)); }
void TransporteEDoc::ResolverCTe(TF_eDoc& janela) { cte_envio::resolverCTe(janela, *SelecionarCTe(janela)); }
void TransporteEDoc::AtualizarStatusCTe(TF_eDoc& janela) {
    // the installation of that country asks no status
    if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsString() == "5860") return;
    try {
        cte_envio::consultarStatusServicoCTe(janela);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela.exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}
void TransporteEDoc::AlterarModoCTe(TF_eDoc& janela, const std::string& modo) {
    cte_envio::alterarModoEmissaoCTe(janela, modo);
}
void TransporteEDoc::ConsultarCTe(TF_eDoc& janela, const std::string& chave, TRetornoManager& retorno,
                                  double idDocumento) {
    cte_envio::consultarCTePorChave(janela, chave, retorno, idDocumento);
}

void TransporteEDoc::VerificarFaturamentoCTeRomaneio(TF_eDoc& janela, double sequencialRomaneio) {
    cte_romaneio::verificarFaturamentoCTeRomaneio(janela, sequencialRomaneio);
}
void TransporteEDoc::ExportarXmlCTe(TF_eDoc& janela, const std::string& chave, const std::string& pasta) {
    db::Query& parametros = *janela.Q_Parametros;
    if (!parametros.Active()) parametros.Open();
    ExportaXmlDoManager(janela, "/ManagerAPIWeb/cte/xml",
                        "Grupo=" + janela.EncodeURLText(parametros.FieldByName("EDOC_GRUPO").AsString()) +
                            "&CNPJ=" + janela.EncodeURLText(parametros.FieldByName("CNPJ").AsString()) +
                            "&chavenota=" + janela.EncodeURLText(chave),
                        chave, pasta);
}

// The romaneio's manifests on the MDF-e tab.
void TransporteEDoc::VerificarViagemRomaneio(TF_eDoc& janela, double sequencialRomaneio) {
    VerificarViagemRomaneioMDFe(janela, sequencialRomaneio, 0);
}
db::Query* TransporteEDoc::SelecionarCTe(TF_eDoc& janela) {
    // on a CT-e tab the ticks make the selection; else it is what key 1 holds
    if (queryAtivaCTe(janela)) inserirSelecaoCTe(janela);
    db::Query& selecao = transporte_cte::Dados(janela).Q_CTeSelecionado;
    selecao.Close();
    selecao.Open();
    return &selecao;
}
void TransporteEDoc::VerificaSelecaoCTe(TF_eDoc& janela, Verificacao verificacao, db::DataSet* selecao) {
    if (!selecao) throw core::Abort();
    switch (verificacao) {
    case Verificacao::ExportaXML:
        return cte_cancelamento::verificaSelecaoExportaXMLCTe(*selecao);
    case Verificacao::ReenviarEmail:
        return cte_cancelamento::verificaSelecaoReenviarEmailCTe(*selecao);
    case Verificacao::Cancelamento:
        return cte_cancelamento::verificaSelecaoCancelamentoCTe(janela, *selecao);
    }
}
void TransporteEDoc::AbrirInutilizacaoCTe(TF_eDoc& janela) {
    ui::Owned<TF_Inutilizacao_CTe> inutilizacao(ui::Create<TF_Inutilizacao_CTe>(&janela));
    inutilizacao->ShowModal();
}
void TransporteEDoc::GerenciaCancelamentoCTe(TF_eDoc& janela, db::DataSet* selecao) {
    if (selecao) cte_cancelamento::gerenciaCancelamentoCTe(janela, *selecao);
}
void TransporteEDoc::ReselecionarCTe(TF_eDoc& janela, db::DataSet* conjunto) {
    db::Query* lista = queryAtivaCTe(janela);
    if (!lista) return;
    try {
        std::vector<double> ids;
        if (conjunto && conjunto->Active())
            for (conjunto->First(); !conjunto->Eof(); conjunto->Next()) ids.push_back(conjunto->FieldByName("ID_CTE").AsFloat());
        lista->Close();
        lista->Open();
        for (lista->First(); !lista->Eof(); lista->Next()) {
            if (std::find(ids.begin(), ids.end(), lista->FieldByName("ID_CTE").AsFloat()) == ids.end()) continue;
            lista->Edit();
            lista->FieldByName("SEL").SetAsInteger(1);
            lista->Post();
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        janela.exibirLog(e.what(), TCorLogEDoc::Preto);
    }
}
int TransporteEDoc::AbrirViagem(TF_eDoc& janela, double sequencialRomaneio, std::string& cnpj) {
    db::Query& lista = *AbasCTe(janela).Q_Viagem;
    if (sequencialRomaneio != 0) cte_romaneio::abrirViagemRomaneio(janela, sequencialRomaneio);
    if (!lista.Active() || lista.IsEmpty()) return 0;
    lista.First();
    cnpj = lista.FieldByName("EMITENTE_CNPJ").AsString();
    return lista.RecordCount();
}
int TransporteEDoc::AbrirViagemRomaneio(TF_eDoc& janela, double sequencialRomaneio) {
    return cte_romaneio::abrirViagemRomaneio(janela, sequencialRomaneio);
}
void TransporteEDoc::CarregarModosCTe(TF_eDoc& janela) { cte_envio::carregarModosCTe(janela); }
void TransporteEDoc::ConsultarStatusServicoCTe(TF_eDoc& janela) { cte_envio::consultarStatusServicoCTe(janela); }

}  // namespace transporte
