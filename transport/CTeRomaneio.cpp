#include "transport/CTeRomaneio.h"

#include "fiscal/edoc/eDoc.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "transport/eDocCTeAbas.h"

namespace transporte::cte_romaneio {

namespace {

// The trip orders of the romaneio's invoices.
constexpr const char* kPedidosDoRomaneio =
    "SELECT VP.ID_CTE_VIAGEM_PEDIDO FROM ORVEX_FIS.CTE_VIAGEM_PEDIDO VP, ORVEX_MAT.NOTA_SAIDA S"
    " WHERE S.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO AND S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO";

constexpr const char* kChaveViagens = "C.ID_CTE_VIAGEM IN (SELECT I.NUMERO FROM ORVEX.CLAUSULA_IN I WHERE I.CHAVE = 14)";

// What the transport half keeps of a romaneio on a manager window.
class RomaneioDaJanela : public ui::Component {
public:
    explicit RomaneioDaJanela(ui::Component* owner) : ui::Component(owner) {
        SetName("CTeRomaneioDaJanela");
        Q_VerificaFat_NFe_CTe.SetDatabaseName("Data_Base");
        Q_VerificaFat_NFe_CTe.SQL().SetText(
            std::string("SELECT DISTINCT VP.ID_CTE_VIAGEM FROM ORVEX_FIS.CTE_VIAGEM_PEDIDO VP, ORVEX_FIS.CTE C"
                        " WHERE C.ID_CTE_VIAGEM_PEDIDO = VP.ID_CTE_VIAGEM_PEDIDO AND VP.ID_CTE_VIAGEM_PEDIDO IN (") +
            kPedidosDoRomaneio + ") ORDER BY VP.ID_CTE_VIAGEM");
        Q_buscaNotaporCte.SetDatabaseName("Data_Base");
        Q_buscaNotaporCte.SQL().SetText(
            "SELECT NF.NUMERO_DOCUMENTO, NF.SITUACAO FROM ORVEX_FIS.CTE C, ORVEX_FIS.CTE_VIAGEM_PEDIDO VP,"
            "       ORVEX_MAT.NOTA_SAIDA S, ORVEX_NFE.NOTA_FISCAL NF"
            " WHERE C.ID_CTE = :ID_CTE AND VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO"
            "   AND S.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO AND NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL"
            " ORDER BY NF.NUMERO_DOCUMENTO");
    }
    db::Query Q_VerificaFat_NFe_CTe;
    db::Query Q_buscaNotaporCte;
};

RomaneioDaJanela& Dados(TF_eDoc& janela) {
    if (auto* dados = dynamic_cast<RomaneioDaJanela*>(janela.FindComponent("CTeRomaneioDaJanela"))) return *dados;
    return *ui::Create<RomaneioDaJanela>(&janela);
}

}  // namespace

void verificarFaturamentoCTeRomaneio(TF_eDoc& janela, double romaneio) {
    db::Query& viagens = Dados(janela).Q_VerificaFat_NFe_CTe;
    viagens.Close();
    viagens.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    viagens.Open();
    if (viagens.IsEmpty()) return;
    janela.v_id_viagem_romaneio = viagens.FieldByName("ID_CTE_VIAGEM").AsFloat();
    janela.v_sequencial_romaneio_viagem = romaneio;
    janela.habilitaEdoc_Nfe_Cte(static_cast<int>(romaneio));
}

bool romaneioFaturadoComCTe(TF_eDoc& janela) {
    const db::Query& viagens = Dados(janela).Q_VerificaFat_NFe_CTe;
    return viagens.Active() && !viagens.IsEmpty();
}

std::string textoViagemRomaneio(const std::string& textoViagem) {
    const std::size_t onde = textoViagem.find(kChaveViagens);
    // the trip list's own text decides; a list without the key's condition is a fault to see
    if (onde == std::string::npos) throw core::Exception("A lista de viagens não filtra as viagens escolhidas.");
    return textoViagem.substr(0, onde) + "C.ID_CTE_VIAGEM_PEDIDO IN (" + kPedidosDoRomaneio + ")" +
           textoViagem.substr(onde + std::string(kChaveViagens).size());
}

int abrirViagemRomaneio(TF_eDoc& janela, double romaneio) {
    db::Query& lista = *AbasCTe(janela).Q_Viagem;
    lista.Close();
    const std::string texto = lista.SQL().Text();
    if (texto.find(kChaveViagens) != std::string::npos) lista.SQL().SetText(textoViagemRomaneio(texto));
    lista.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    lista.Open();
    return lista.RecordCount();
}

std::string notasNaoAutorizadas(TF_eDoc& janela, db::DataSet& selecao) {
    // every selected CT-e and each of its invoices: the first one alone let the others through
    db::Query& notas = Dados(janela).Q_buscaNotaporCte;
    std::string linhas;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        notas.Close();
        notas.ParamByName("ID_CTE").SetAsFloat(selecao.FieldByName("ID_CTE").AsFloat());
        notas.Open();
        for (notas.First(); !notas.Eof(); notas.Next())
            if (notas.FieldByName("SITUACAO").AsString() != "A")
                linhas += (linhas.empty() ? "" : "\r") + std::string("CTe ") + selecao.FieldByName("NUMERO_DOCUMENTO").AsString() +
                          " - NFe " + notas.FieldByName("NUMERO_DOCUMENTO").AsString();
    }
    selecao.First();
    return linhas;
}

}  // namespace transporte::cte_romaneio
