// The lot tab of the order detail window: the focused lot's price rows and the release of a
// lot for billing, behind its checks of pens, closing, discounts, prices and price caps.
#include <memory>
#include <string>
#include <vector>

#include "framework/Modulo.h"
#include "platform/ui/GridView.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/DBControls.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/LiberacaoPreco.h"
#include "purchase/orders/OrdemCompraDetalhe.h"

namespace {

constexpr const char* kLibera = "Libera Ordem de Compra para o Faturamento.";
constexpr const char* kDesfaz = "Desfaz Liberação da Ordem de Compra para o Faturamento.";

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void Atencao(const std::string& texto) {
    ModuleApplication().MessageBox(texto, "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
}

// A stop of the release: the box, then the silent abort.
[[noreturn]] void Interrompe(const std::string& texto) {
    Atencao(texto + "\rProcesso Interrompido");
    throw core::Abort();
}

bool Pergunta(const std::string& texto) {
    return ui::MessageDlg(texto, ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) ==
           ui::mrYes;
}

// The purchase parameters of the order's company.
std::unique_ptr<db::Query> ParametrosCompra(const core::Variant& empresa) {
    return AbreConsulta(
        "SELECT NVL(CONTROLE_DESCONTO, 0) CONTROLE_DESCONTO, NVL(VALIDAR_COTA_OC, 0) VALIDAR_COTA_OC, "
        "NVL(UTILIZA_LIBERACAO_PRECO, 0) UTILIZA_LIBERACAO_PRECO, VALIDAR_COTA_METODO, "
        "NVL(COTA_ABATE_DATA_DIGITACAO, 0) COTA_ABATE_DATA_DIGITACAO "
        "FROM ORVEX_PEC.PARAMETRO_ORDEM_COMPRA_GADO WHERE CODIGO_EMPRESA = :E",
        {{"E", empresa}});
}

int Inteiro(db::Query& q, const char* campo) {
    return q.IsEmpty() ? 0 : static_cast<int>(q.FieldByName(campo).AsInteger());
}

}  // namespace

void TF_OrdemCompraDetalhe::ReabreLotes() {
    // The price grid's species lists are the order's, whichever lot is focused.
    for (db::Query* q : {Q_EspeciePauta, Q_EspecieGado}) {
        q->Close();
        q->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
        q->Open();
    }
    if (ui::cxGridDBColumn* idade = cxGrid1DBBandedTableView1->GetColumnByFieldName("DESC_IDADE"))
        idade->SetVisible(TipoPesoAba() == "M" && AgruparPorIdade());
    Q_LoteAbate->Close();
    Q_LoteAbate->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(Ordem().FieldByName("Número Ordem Compra").Value());
    Q_LoteAbate->Open();
    // An empty list scrolls nowhere; its buttons are set all the same.
    if (Q_LoteAbate->IsEmpty()) LoteFocado();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateAfterScroll(db::DataSet&) { LoteFocado(); }

void TF_OrdemCompraDetalhe::DirecaoLiberacao(bool libera) {
    liberado_faturamento = libera;
    b_LiberaFaturamento->SetHint(libera ? kLibera : kDesfaz);
}

void TF_OrdemCompraDetalhe::LoteFocado() {
    db::Query& lote = *Q_LoteAbate;
    db::Query& o = Ordem();
    Q_LoteAbatePreco->Close();
    // Prices change only on a lot that may still be released.
    SpeedButton1->SetEnabled(false);
    // A lot with a closed settlement keeps its weighings' classes.
    SpeedButton4->SetEnabled(!lote.IsEmpty() && lote.FieldByName("EXISTE_ACERTO").AsInteger() != 1);
    // the romaneio's header and weighings follow the focused lot
    for (db::Query* q : {Q_PesagemCarcaca, Q_Principal}) {
        q->Close();
        if (lote.IsEmpty()) continue;
        q->ParamByName("ID_LOTE_ABATE").SetValue(lote.FieldByName("ID_LOTE_ABATE").Value());
        q->Open();
    }
    if (lote.IsEmpty()) {
        b_LiberaFaturamento->SetEnabled(false);
        AbreResumoLote();
        return;
    }
    Q_AdiantamentoAcerto->Close();
    Q_AdiantamentoAcerto->ParamByName("ID_LOTE_ABATE").SetValue(lote.FieldByName("ID_LOTE_ABATE").Value());
    Q_AdiantamentoAcerto->Open();
    Q_LoteAbatePreco->ParamByName("ID_LOTE_ABATE").SetValue(lote.FieldByName("ID_LOTE_ABATE").Value());
    Q_LoteAbatePreco->ParamByName("TIPO_PESO").SetAsString(TipoPesoAba());
    Q_LoteAbatePreco->ParamByName("ID_ORDEM_COMPRA_GADO").SetValue(o.FieldByName("Número Ordem Compra").Value());
    Q_LoteAbatePreco->ParamByName("CODIGO_EMPRESA").SetValue(o.FieldByName("Empresa").Value());
    Q_LoteAbatePreco->ParamByName("ADIANTAMENTO").SetValue(Q_AdiantamentoAcerto->FieldByName("ADIANTAMENTO").Value());
    Q_LoteAbatePreco->Open();
    // The head of every row shown is the lot's limit when its settlement heads change.
    const core::Variant cabecas = PrimeiroValor(
        "SELECT SUM(QUANTIDADE) FROM ORVEX_PEC.LOTE_ABATE_PRECO WHERE ID_LOTE_ABATE = :L AND TIPO_PESO = :T "
        "AND QUANTIDADE > 0",
        {{"L", lote.FieldByName("ID_LOTE_ABATE").Value()}, {"T", Q_LoteAbatePreco->ParamByName("TIPO_PESO").Value()}});
    if (!cabecas.IsNull() && cabecas.AsFloat() > 0) quantidade_inicial = cabecas.AsFloat();
    AbreResumoLote();
    if (lote.FieldByName("EXISTE_ACERTO").AsInteger() == 1) {
        b_LiberaFaturamento->SetEnabled(false);
        return;
    }
    const bool liberavel =
        !lote.FieldByName("DATA_ENCERRAMENTO").IsNull() || o.FieldByName("Peso Morto").AsInteger() != 1;
    if (!liberavel) {
        b_LiberaFaturamento->SetEnabled(false);
        return;
    }
    if (lote.FieldByName("DATA_LIBERACAO_FAT").IsNull()) {
        b_LiberaFaturamento->SetEnabled(true);
        SpeedButton1->SetEnabled(true);
        DirecaoLiberacao(true);
        return;
    }
    const bool acerto = PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.ACERTO A, ORVEX_PEC.ACERTO_LOTE AL "
                                      "WHERE AL.ID_ACERTO = A.ID_ACERTO AND AL.ID_LOTE_ABATE = :L "
                                      "AND NVL(A.CANCELADO, 0) = 0",
                                      {{"L", lote.FieldByName("ID_LOTE_ABATE").Value()}})
                            .AsInteger() > 0;
    b_LiberaFaturamento->SetEnabled(!acerto);
    if (acerto) return;
    DirecaoLiberacao(false);
    // The deal a released lot was priced with stays as it is.
    liberaDadosNegociacao(false);
}

bool TF_OrdemCompraDetalhe::VerificaCurralNaoAlocado(double ordem, double empresa, double dataAbate) {
    const auto currais = AbreConsulta(
        "SELECT C.NUMERO_CURRAL || ' - ' || '( ' || E.DESCRICAO || ' )' CURRAL "
        "FROM ORVEX_PEC.LOTE_ABATE_CURRAL C, ORVEX_PEC.ITEM_RECEBIMENTO_GADO I, ORVEX_PEC.RECEBIMENTO_GADO R, "
        "ORVEX_PEC.ORDEM_COMPRA_GADO O, ORVEX_PEC.ESPECIE_GADO E, ORVEX_VEN.ENTIDADE EO, ORVEX_VEN.ENTIDADE ER, "
        "ORVEX_PEC.PROPRIEDADE_RURAL PR "
        "WHERE C.ID_LOTE_ABATE IS NULL AND I.ID_ITEM_RECEBIMENTO_GADO = C.ID_ITEM_RECEBIMENTO_GADO "
        "AND R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO AND O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO "
        "AND E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND EO.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO "
        "AND ER.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO AND PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL "
        "AND O.ID_ORDEM_COMPRA_GADO = :O AND O.CODIGO_EMPRESA = :E AND O.DATA_ABATE = :D "
        "ORDER BY C.NUMERO_CURRAL",
        {{"O", core::Variant(ordem)}, {"E", core::Variant(empresa)}, {"D", core::Variant(core::DateTime(dataAbate))}});
    if (currais->IsEmpty()) return false;
    std::string lista;
    for (currais->First(); !currais->Eof(); currais->Next())
        lista += (lista.empty() ? "" : "\r") + currais->FieldByName("CURRAL").AsString();
    Atencao("Atenção!\r\rExiste Curral não alocado para o Abate:\r" + lista + "\r\rVerifique a Escala do Abate!");
    return true;
}

bool TF_OrdemCompraDetalhe::LoteEncerradoAbate(double lote) {
    if (PrimeiroValor("SELECT COUNT(*) FROM ORVEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :L "
                      "AND DATA_ENCERRAMENTO IS NOT NULL AND USUARIO_ENCERRAMENTO IS NOT NULL",
                      {{"L", core::Variant(lote)}})
            .AsInteger() > 0)
        return true;
    Atencao("Atenção!! \r\rEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.");
    return false;
}

// Discounts negotiated, prices complete, species and typifications, live against carcass
// head, the commission: the first one failing stops the release.
void TF_OrdemCompraDetalhe::VerificaLiberacao() {
    db::Query& o = Ordem();
    const core::Variant ordem = o.FieldByName("Número Ordem Compra").Value();
    const core::Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value();
    const auto parametros = ParametrosCompra(o.FieldByName("Empresa").Value());
    if (Inteiro(*parametros, "CONTROLE_DESCONTO") == 1) {
        const auto sem = AbreConsulta(
            "SELECT E.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO, T.DESCRICAO TIPIFICACAO, Q.DESCRICAO QUALIDADE "
            "FROM ORVEX_PEC.LOTE_ABATE L JOIN ORVEX_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
            "LEFT JOIN ORVEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM "
            "LEFT JOIN ORVEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = NVL(C.ID_ESPECIE_GADO, P.ID_ESPECIE_GADO) "
            "LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO "
            "LEFT JOIN ORVEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA "
            "WHERE L.ID_ORDEM_COMPRA_GADO = :O AND NOT EXISTS (SELECT 1 FROM ORVEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO OT, "
            "ORVEX_PEC.TABELA_DESCONTO TD WHERE TD.ID_TABELA_DESCONTO = OT.ID_TABELA_DESCONTO "
            "AND OT.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO "
            "AND TD.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM "
            "AND TD.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO AND TD.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA) "
            "ORDER BY 1, 2, 3, 4",
            {{"O", ordem}});
        if (!sem->IsEmpty())
            Interrompe("Operação não permitida! Não existe negociação de desconto cadastrada para a \rEspécie: " +
                       sem->FieldByName("ESPECIE").AsString() +
                       "\rClassificação: " + sem->FieldByName("CLASSIFICACAO").AsString() +
                       "\rTipificação: " + sem->FieldByName("TIPIFICACAO").AsString() +
                       "\rQualidade: " + sem->FieldByName("QUALIDADE").AsString());
    }
    const auto precos = AbreConsulta(
        "SELECT SUM(DECODE(SIGN(NVL(ROUND(P.VALOR_UNITARIO, 2), 0)), 1, 0, 1)) VALOR_UN_NULL, "
        "SUM(NVL2(P.ID_ESPECIE_GADO_NOTA, 0, 1)) ESPECIE_NOTA_NULL, SUM(NVL2(P.ESPECIE_PAUTA, 0, 1)) ESPECIE_PAUTA_NULL, "
        "SUM(NVL2(P.DESCONTO, 0, 1)) DESCONTO_NULL, "
        "SUM(DECODE(SIGN(NVL(TRUNC(P.PESO_LIQUIDO), 0)), 1, 0, 1)) PESO_LIQUIDO_NULL, MAX(L.SITUACAO_LOTE) SITUACAO_LOTE "
        "FROM ORVEX_PEC.LOTE_ABATE L JOIN ORVEX_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE "
        "LEFT JOIN ORVEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO "
        "WHERE L.ID_LOTE_ABATE = :L AND P.TIPO_PESO = :T AND P.QUANTIDADE > 0 AND NVL(T.GRAXARIA, 0) <> 1",
        {{"L", lote}, {"T", core::Variant(std::string(o.FieldByName("Peso Morto").AsInteger() != 0 ? "M" : "V"))}});
    const std::pair<const char*, const char*> faltas[] = {
        {"VALOR_UN_NULL", "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero."},
        {"ESPECIE_NOTA_NULL", "Existe Classificação sem Espécie Nota Preenchida."},
        {"ESPECIE_PAUTA_NULL", "Existe Classificação sem Espécie Pauta Preenchida."},
        {"DESCONTO_NULL", "Existe Classificação sem Desconto Preenchido."},
        {"PESO_LIQUIDO_NULL",
         "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero."}};
    for (const auto& [campo, texto] : faltas) {
        // A missing invoice species matters only on a closed lot.
        if (std::string(campo) == "ESPECIE_NOTA_NULL" && precos->FieldByName("SITUACAO_LOTE").AsString() != "C")
            continue;
        if (precos->FieldByName(campo).AsInteger() > 0) Interrompe(texto);
    }
    db::Query& linhas = *Q_LoteAbatePreco;
    linhas.DisableControls();
    struct Retoma {
        db::Query& q;
        ~Retoma() { q.EnableControls(); }
    } retoma{linhas};
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        if (linhas.FieldByName("ESPECIE_PAUTA").Value() != linhas.FieldByName("ID_ESPECIE_GADO").Value())
            Interrompe("Existe Espécie Pauta diferente da Espécie Abatida.");
        if (linhas.FieldByName("ID_TIPIFICACAO_GADO").IsNull())
            Interrompe("Tipificação das Pesagens não informada.");
    }
    if (o.FieldByName("Peso Morto").AsInteger() == 0) {
        const auto especies = AbreConsulta(
            "SELECT E.DESCRICAO, DECODE(SIGN(SUM(DECODE(P.TIPO_PESO, 'M', DECODE(SIGN(NVL(P.PESO, 0)), 1, "
            "P.QUANTIDADE, 0), 0)) - SUM(DECODE(P.TIPO_PESO, 'V', P.QUANTIDADE, 0))), 1, 1, 0) DIFERENTE "
            "FROM ORVEX_PEC.LOTE_ABATE_PRECO P, ORVEX_PEC.ESPECIE_GADO E "
            "WHERE E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA AND P.ID_LOTE_ABATE = :L "
            "GROUP BY P.ID_ESPECIE_GADO_NOTA, E.DESCRICAO ORDER BY E.DESCRICAO",
            {{"L", lote}});
        for (especies->First(); !especies->Eof(); especies->Next())
            if (especies->FieldByName("DIFERENTE").AsInteger() == 1)
                Interrompe("Quantidades divergentes entre peso vivo e peso morto da Espécie " +
                           especies->FieldByName("DESCRICAO").AsString() + ".");
    }
    if (DBE_Comissao->Visible() && o.FieldByName("VALOR_COMISSAO").IsNull())
        Interrompe("É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!");
}

void TF_OrdemCompraDetalhe::ValidaLiberacaoPreco() {
    db::Query& o = Ordem();
    const core::Variant ordem = o.FieldByName("Número Ordem Compra").Value();
    const core::Variant empresa = o.FieldByName("Empresa").Value();
    const auto parametros = ParametrosCompra(empresa);
    ChavesLiberacaoPreco chaves;
    chaves.validarCotaOc = Inteiro(*parametros, "VALIDAR_COTA_OC");
    chaves.utilizaLiberacaoPreco = Inteiro(*parametros, "UTILIZA_LIBERACAO_PRECO");
    chaves.validarCotaMetodo = parametros->IsEmpty() ? "" : parametros->FieldByName("VALIDAR_COTA_METODO").AsString();
    const auto formas = AbreConsulta(
        "SELECT NVL(SUM(DECODE(FORMA_PAGAMENTO, 'VI', 1, 0)), 0) VI, NVL(SUM(DECODE(FORMA_PAGAMENTO, 'PR', 1, 0)), 0) PR "
        "FROM ORVEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA WHERE ID_ORDEM_COMPRA_GADO = :O",
        {{"O", ordem}});
    chaves.formasAvista = static_cast<int>(formas->FieldByName("VI").AsInteger());
    chaves.formasAprazo = static_cast<int>(formas->FieldByName("PR").AsInteger());
    const core::Variant dataCota = Inteiro(*parametros, "COTA_ABATE_DATA_DIGITACAO") != 0
                                       ? o.FieldByName("Data").Value()
                                       : o.FieldByName("Data Abate").Value();
    db::Query& q = *Q_LoteAbatePreco;
    std::vector<LinhaPrecoLote> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas.push_back({q.FieldByName("ID_LOTE_ABATE_PRECO").AsFloat(), q.FieldByName("ID_ESPECIE_GADO").AsFloat(),
                          q.FieldByName("VALOR_UNITARIO_ORIGINAL").AsFloat(),
                          q.FieldByName("UNITARIO_CALCULADO").AsFloat(), q.FieldByName("VALOR_UNITARIO").AsFloat()});
    const LeCotaPreco cota = [&](const LinhaPrecoLote& l) -> std::optional<CotaPreco> {
        const auto c = AbreConsulta(
            "SELECT NVL(I.PRECO_AVISTA, 0) PRECO_AVISTA, NVL(I.PRECO_APRAZO, 0) PRECO_APRAZO "
            "FROM ORVEX_PEC.ITEM_COTA_COMPRA_GADO I, ORVEX_PEC.COTA_COMPRA_GADO C "
            "WHERE C.ID_COTA_COMPRA_GADO = I.ID_COTA_COMPRA_GADO AND C.DATA = TRUNC(:D) AND C.CODIGO_EMPRESA = :E "
            "AND I.ID_ESPECIE_GADO = :ESPECIE AND I.UF = :UF ORDER BY C.ID_COTA_COMPRA_GADO DESC",
            {{"D", dataCota}, {"E", empresa}, {"ESPECIE", core::Variant(l.especie)}, {"UF", o.FieldByName("UF").Value()}});
        if (c->IsEmpty()) return std::nullopt;
        return CotaPreco{c->FieldByName("PRECO_AVISTA").AsFloat(), c->FieldByName("PRECO_APRAZO").AsFloat()};
    };
    const LePrecoLiberado liberado = [&](const LinhaPrecoLote& l, const std::string& forma) -> std::optional<double> {
        const core::Variant v = PrimeiroValor(
            "SELECT VALOR FROM (SELECT ID_LIBERACAO_COTA CHAVE, VALOR_ARROBA_LIBERADO VALOR FROM ORVEX_PEC.LIBERACAO_COTA "
            "WHERE CODIGO_EMPRESA = :E AND ID_ORDEM_COMPRA_GADO = :O AND ID_ESPECIE_GADO = :ESPECIE "
            "AND FORMA_PAGAMENTO = :F AND DATA_VENCIMENTO = TRUNC(:D) "
            "UNION ALL SELECT ID_LOTE_ABATE_PRECO_LIBERADO, PRECO_LIBERADO FROM ORVEX_PEC.LOTE_ABATE_PRECO_LIBERADO "
            "WHERE ID_LOTE_ABATE_PRECO = :P) ORDER BY CHAVE DESC",
            {{"E", empresa},
             {"O", ordem},
             {"ESPECIE", core::Variant(l.especie)},
             {"F", core::Variant(forma)},
             {"D", dataCota},
             {"P", core::Variant(l.idLoteAbatePreco)}});
        if (v.IsNull()) return std::nullopt;
        return v.AsFloat();
    };
    const ResultadoLiberacaoPreco r = AvaliaLiberacaoPreco(chaves, linhas, cota, liberado);
    if (!r.verifica) return;
    if (!r.marca.empty())
        ExecutaSql({"BEGIN", "  UPDATE ORVEX_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = :S WHERE ID_ORDEM_COMPRA_GADO = :O;",
                    "END;"},
                   {{"S", core::Variant(r.marca)}, {"O", ordem}});
    if (r.aviso.empty()) return;
    if (r.linha < linhas.size()) q.Locate("ID_LOTE_ABATE_PRECO", core::Variant(linhas[r.linha].idLoteAbatePreco));
    ui::MessageDlg(r.aviso, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

void TF_OrdemCompraDetalhe::b_LiberaFaturamentoClick(ui::Component*) {
    vLiberandoFaturamento = true;
    struct Termina {
        bool& v;
        ~Termina() { v = false; }
    } termina{vLiberandoFaturamento};
    db::Query& o = Ordem();
    if (Editando(*Q_LoteAbatePreco)) Q_LoteAbatePreco->Post();
    if (Editando(o)) {
        Grava();
        Altera();
    }
    const core::Variant lote = Q_LoteAbate->FieldByName("ID_LOTE_ABATE").Value();
    if (liberado_faturamento) {
        if (VerificaCurralNaoAlocado(o.FieldByName("Número Ordem Compra").AsFloat(), o.FieldByName("Empresa").AsFloat(),
                                     o.FieldByName("Data Abate").AsFloat()))
            throw core::Abort();
        if (!LoteEncerradoAbate(lote.AsFloat())) throw core::Abort();
        if (!Pergunta("Deseja liberar a ordem de compra para o faturamento?")) return;
        VerificaLiberacao();
        ValidaLiberacaoPreco();
        ExecutaSql({"BEGIN", "  ORVEX_PEC.pkg_lote_abate.liberar_faturamento(:id_lote_abate);", "END;"},
                   {{"id_lote_abate", lote}});
        EncerraModoPreco();
    } else {
        if (!Pergunta("Deseja desfazer a liberação da ordem de compra para o faturamento?")) return;
        ExecutaSql({"BEGIN", "  ORVEX_PEC.pkg_lote_abate.desfazer_liberacao_faturamento(:id_lote_abate);", "END;"},
                   {{"id_lote_abate", lote}});
        // Only the undo opens the negotiation again: the window's other locks stay theirs.
        if (lista.modo() != "C") liberaDadosNegociacao(true);
    }
    // The list is read again: the focused lot then sets the button's direction.
    ReabreLotes();
    Q_LoteAbate->Locate("ID_LOTE_ABATE", lote);
}

void GravaPendentes(db::Query& q) {
    if (Editando(q)) q.Post();
    if (q.CachedUpdates() && q.UpdatesPending()) q.ApplyUpdates();
}

void TF_OrdemCompraDetalhe::SpeedButton2Click(ui::Component*) {
    GravaPendentes(*Q_LoteAbate);
    GravaPendentes(*Q_LoteAbatePreco);
    if (abate.geraPesagem) abate.geraPesagem(*this);
    LoteFocado();
}

void TF_OrdemCompraDetalhe::SpeedButton3Click(ui::Component*) {
    GravaPendentes(*Q_LoteAbate);
    GravaPendentes(*Q_LoteAbatePreco);
    if (abate.imprimeRomaneio) abate.imprimeRomaneio(*this);
}

void TF_OrdemCompraDetalhe::btnAcertoClick(ui::Component*) {
    GravaPendentes(*Q_LoteAbate);
    GravaPendentes(*Q_LoteAbatePreco);
    if (abreAcerto) abreAcerto(Ordem().FieldByName("Número Ordem Compra").AsFloat());
}
