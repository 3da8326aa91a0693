// The references of the manual outgoing invoice's editor: the referenced invoice and the coupon
// on "Corpo da Nota", the "Documentos Referenciados" tab and the "Container" tab.
#include <string>
#include <vector>

#include "framework/EstadoModulo.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "invoices/outgoing/NotaAvulsaDetalhe.h"
#include "invoices/outgoing/NotaAvulsaDetalheContainer.h"
#include "invoices/outgoing/NotaAvulsaDetalheDocumentosReferenciados.h"
#include "invoices/outgoing/NotaAvulsaReferencias.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace nota_avulsa_referencias {

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void PoeEmEdicao(db::DataSet& d) {
    if (!EmEdicao(d)) d.Edit();
}

// A column the row may lack (the PDV's code and name are read beside the invoice).
db::Field* Coluna(db::DataSet& d, const char* nome) { return d.FindField(nome); }

std::string TextoDe(db::DataSet& d, const char* nome) {
    db::Field* f = Coluna(d, nome);
    return f ? core::text::Trim(f->AsString()) : std::string();
}

void Limpa(db::DataSet& d, const char* nome) {
    if (db::Field* f = Coluna(d, nome)) f->Clear();
}

void Informa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// The rows of sql with its values bound.
db::Query* Abre(db::Query& q, const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& valores) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return &q;
}

// The framework's lookup over sql with its values bound: the dialog's query keeps values of
// the same names when the lookup wraps the statement.
core::Variant Pesquisa2(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& valores,
                        int resultado, int campo, int operador) {
    F_PesquisaGlobal2->Query->Close();
    F_PesquisaGlobal2->Query->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores) F_PesquisaGlobal2->Query->ParamByName(nome).SetValue(valor);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, operador, pgWordSearch);
}

// The lookup of the referenced invoice at the size its columns need, its sizes given back after.
class TamanhoPesquisaNota {
public:
    TamanhoPesquisaNota()
        : altura_(F_PesquisaGlobal2->Height()), largura_(F_PesquisaGlobal2->Width()),
          busca_(F_PesquisaGlobal2->Word_Search->Width()), botao_(F_PesquisaGlobal2->B_Pesquisa->Left()) {
        F_PesquisaGlobal2->SetHeight(513);
        F_PesquisaGlobal2->SetWidth(693);
        F_PesquisaGlobal2->Word_Search->SetWidth(439);
        F_PesquisaGlobal2->B_Pesquisa->SetLeft(591);
        F_PesquisaGlobal2->SetPosition(ui::Position::poScreenCenter);
    }
    ~TamanhoPesquisaNota() {
        F_PesquisaGlobal2->SetHeight(altura_);
        F_PesquisaGlobal2->SetWidth(largura_);
        F_PesquisaGlobal2->Word_Search->SetWidth(busca_);
        F_PesquisaGlobal2->B_Pesquisa->SetLeft(botao_);
    }
    TamanhoPesquisaNota(const TamanhoPesquisaNota&) = delete;
    TamanhoPesquisaNota& operator=(const TamanhoPesquisaNota&) = delete;

private:
    int altura_, largura_, busca_, botao_;
};

const char* const kPesquisaNotaReferenciada =
    "SELECT /*PRG#4331*/ N.ESPECIE \"Espécie\", N.SERIE \"Série\", N.NOTA_SAIDA \"Nota Saída\", N.DATA_SAIDA \"Data Saída\","
    "       N.DATA_EMISSAO \"Data Emissão\", N.VALOR_TOTAL \"Valor Total\", N.CODIGO_EMPRESA \"Codigo Empresa\","
    "       N.ID_NOTA_FISCAL \"Id Nota\""
    "  FROM ORVEX_MAT.NOTA_SAIDA N"
    " WHERE N.CODIGO_EMPRESA = ORVEX.PKG_ORVEX.GET_EMPRESA AND NVL(N.SITUACAO, ' ') NOT IN ('C', 'R')"
    "   AND N.ID_NOTA_FISCAL IS NOT NULL"
    "   AND (EXISTS (SELECT 1 FROM ORVEX_FIN.CLIENTE C, ORVEX.CLAUSULA_IN I"
    "                 WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND I.CHAVE = 0"
    "                   AND (C.CGC = I.CARACTER OR C.CGC_MATRIZ = I.CARACTER))"
    "        OR EXISTS (SELECT 1 FROM ORVEX_MAT.FORNECEDOR F, ORVEX.CLAUSULA_IN I"
    "                    WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR AND I.CHAVE = 0 AND F.CGC = I.CARACTER))"
    "   AND (:SERIE IS NULL OR N.SERIE = :SERIE)"
    " ORDER BY N.SERIE";

}  // namespace nota_avulsa_referencias

namespace nar = nota_avulsa_referencias;

void TF_Nota_Avulsa_Detalhe::PreparaReferencias() {
    Q_NotaSaidaDocumentos->SQL().SetText(referencias_nota::kSqlNotaSaidaDocumentos);
    Q_Container->SQL().SetText(referencias_nota::kSqlContainer);
    UPD_Container->InsertSQL().SetText(referencias_nota::kSqlContainerInsere);
    UPD_Container->ModifySQL().SetText(referencias_nota::kSqlContainerAltera);
    UPD_Container->DeleteSQL().SetText(referencias_nota::kSqlContainerExclui);
}

void TF_Nota_Avulsa_Detalhe::GravaCabecalhoReferencias() {
    db::Query& m = Nota();
    if (!nar::EmEdicao(m)) return;
    Grava();
    m.Edit();
}

void TF_Nota_Avulsa_Detalhe::ReferenciaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != ui::VK_F3) return;
    if (Sender == DBEdtNotaRef) {
        if (nar::EmEdicao(Nota()) && B_Nota_Referencia->Enabled()) B_Nota_Referencia->Click();
    } else if (Sender == DBEdit26) {
        if (b_ecf->Visible()) b_ecf->Click();
    } else if (Sender == DBEdit25) {
        btnPesquisaCupom->Click();
    }
}

// ---- the referenced invoice

void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick(ui::Component*) {
    db::Query& m = Nota();
    LimpaClausulaIn(0);
    // a client without a CNPJ matches no invoice
    InsereClausulaIn(
        0, core::Variant(
               RetornaCampo("ORVEX_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", "", m.FieldByName("CODIGO_CLIENTE").Value()).AsString()));
    const std::string serie = nar::TextoDe(m, "SERIE_REFERENCIADA");
    core::Variant escolha;
    {
        nar::TamanhoPesquisaNota tamanho;
        escolha = nar::Pesquisa2(nar::kPesquisaNotaReferenciada,
                                 {{"SERIE", serie.empty() ? core::Variant() : core::Variant(serie)}}, 8, 3, 2);
    }
    if (escolha.IsNull()) return;
    if (!referencias_nota::PreencheNotaReferenciada(m, escolha, false)) {
        ui::MessageDlg("Erro ao buscar dados da nota", ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        nar::Foca(DBEdtNotaRef);
    }
}

void TF_Nota_Avulsa_Detalhe::DBEdtNotaRefExit(ui::Component*) {
    db::Query& m = Nota();
    if (!nar::EmEdicao(m)) return;
    if (nar::TextoDe(m, "NUMERO_NOTA_REFERENCIADA").empty()) {
        nar::Limpa(m, "ID_NOTA_FISCAL_REFERENCIA");
        nar::Limpa(m, "DATA_EMISSAO_REFERENCIADA");
        return;
    }
    if (nar::TextoDe(m, "ESPECIE_REFERENCIADA").empty()) {
        nar::Informa("A espécie da nota de referência deve ser informada.");
        nar::Foca(DBEdtEspecieRef);
        throw core::Abort();
    }
    if (nar::TextoDe(m, "SERIE_REFERENCIADA").empty()) {
        nar::Informa("A série da nota de referência deve ser informada.");
        nar::Foca(DBEdtSerieRef);
        throw core::Abort();
    }
    LeNotaReferenciadaPorNumero();
}

void TF_Nota_Avulsa_Detalhe::LeNotaReferenciadaPorNumero() {
    db::Query& m = Nota();
    db::Query q;
    nar::Abre(q,
              "SELECT ID_NOTA_FISCAL FROM ORVEX_MAT.NOTA_SAIDA"
              " WHERE NVL(NOTA_SAIDA, NUMERO_NOTA) = :NUMERO AND ESPECIE = :ESPECIE AND SERIE = :SERIE"
              "   AND CODIGO_EMPRESA = :EMPRESA AND SEQUENCIAL_NOTA_SAIDA <> :NOTA AND ID_NOTA_FISCAL IS NOT NULL"
              " ORDER BY SEQUENCIAL_NOTA_SAIDA",
              {{"NUMERO", m.FieldByName("NUMERO_NOTA_REFERENCIADA").Value()},
               {"ESPECIE", m.FieldByName("ESPECIE_REFERENCIADA").Value()},
               {"SERIE", m.FieldByName("SERIE_REFERENCIADA").Value()},
               {"EMPRESA", m.FieldByName("CODIGO_EMPRESA").Value()},
               {"NOTA", m.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (q.IsEmpty() || !referencias_nota::PreencheNotaReferenciada(m, q.Fields(0).Value(), false)) {
        nar::Informa("Nota de Referência não encontrada!");
        nar::Foca(DBEdtNotaRef);
    }
}

// ---- the coupon

void TF_Nota_Avulsa_Detalhe::b_ecfClick(ui::Component*) {
    db::Query& m = Nota();
    const core::Variant codigo = nar::Pesquisa2(
        "SELECT CODIGO_PDV \"Código\", NOME \"Nome\", MODELO \"Modelo\", NUMERO_SERIE \"Numero de Série\""
        "  FROM ORVEX_FIN.PDV WHERE CODIGO_EMPRESA = :EMPRESA ORDER BY CODIGO_PDV",
        {{"EMPRESA", m.FieldByName("CODIGO_EMPRESA").Value()}}, 1, 2, 1);
    if (codigo.IsNull()) return;
    nar::PoeEmEdicao(m);
    if (db::Field* f = nar::Coluna(m, "CODIGO_PDV")) f->SetValue(codigo);
    DBEdit26Exit(DBEdit26);
}

void TF_Nota_Avulsa_Detalhe::DBEdit26Exit(ui::Component*) {
    db::Query& m = Nota();
    const std::string codigo = nar::TextoDe(m, "CODIGO_PDV");
    if (codigo.empty()) {
        if (!nar::EmEdicao(m)) return;
        nar::Limpa(m, "SEQUENCIAL_PDV");
        nar::Limpa(m, "NOME_PDV");
        return;
    }
    db::Query q;
    nar::Abre(q, "SELECT SEQUENCIAL_PDV, NOME FROM ORVEX_FIN.PDV WHERE CODIGO_PDV = :CODIGO AND CODIGO_EMPRESA = :EMPRESA",
              {{"CODIGO", m.FieldByName("CODIGO_PDV").Value()}, {"EMPRESA", m.FieldByName("CODIGO_EMPRESA").Value()}});
    nar::PoeEmEdicao(m);
    if (q.IsEmpty()) {
        nar::Limpa(m, "SEQUENCIAL_PDV");
        nar::Limpa(m, "NOME_PDV");
        ui::MessageDlg("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", ui::MsgDlgType::mtWarning, ui::mbOK,
                       &ModuleApplication());
        nar::Foca(DBEdit26);
        throw core::Abort();
    }
    m.FieldByName("SEQUENCIAL_PDV").SetValue(q.FieldByName("SEQUENCIAL_PDV").Value());
    if (db::Field* f = nar::Coluna(m, "NOME_PDV")) f->SetValue(q.FieldByName("NOME").Value());
}

void TF_Nota_Avulsa_Detalhe::btnLimpaDataCupomClick(ui::Component*) {
    db::Query& m = Nota();
    nar::PoeEmEdicao(m);
    m.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Clear();
}

// A new coupon number no longer names the document the old one led to.
void TF_Nota_Avulsa_Detalhe::DBEdit25KeyPress(ui::Component*, ui::Char& Key) {
    if (Key < U'0' || Key > U'9') return;
    db::Query& m = Nota();
    nar::PoeEmEdicao(m);
    m.FieldByName("ID_NOTA_FISCAL_REFERENCIA").Clear();
}

void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick(ui::Component*) { PesquisaCupons(); }

void TF_Nota_Avulsa_Detalhe::PesquisaCupons() {
    db::Query& m = Nota();
    nar::PoeEmEdicao(m);
    m.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
    DBEdit25->SetText("");
    const std::string pdv = nar::TextoDe(m, "CODIGO_PDV");
    auto informa = [&](const char* texto) { GetApplication()->MessageBox(texto, Caption(), ui::MB_OK | ui::MB_ICONINFORMATION); };
    if (pdv.empty() || pdv == "0") {
        informa("Informe o PDV para realizar a pesquisa dos cupons!");
        return;
    }
    if (m.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
        informa("Informe a data de emissão realizar a pesquisa dos cupons!");
        return;
    }
    F_PesquisaGlobal2->SetPosition(ui::Position::poScreenCenter);
    const core::Variant id = nar::Pesquisa2(referencias_nota::kSqlCupons,
                                            {{"PDV", m.FieldByName("SEQUENCIAL_PDV").Value()},
                                             {"DATA", m.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Value()},
                                             {"NUMERO", core::Variant(int64_t{0})},
                                             {"ID_NOTA", core::Variant(int64_t{0})}},
                                            6, 3, 2);
    if (!id.IsNull()) referencias_nota::PreencheNotaReferenciada(m, id, true);
}

void TF_Nota_Avulsa_Detalhe::DBEdit25Exit(ui::Component*) {
    db::Query& m = Nota();
    const std::string numero = nar::TextoDe(m, "NUMERO_CUPOM_FISCAL");
    if (!nar::EmEdicao(m) || numero.empty() || numero == "0") return;
    const std::string pdv = nar::TextoDe(m, "CODIGO_PDV");
    if (pdv.empty() || pdv == "0") {
        nar::Informa("Informe o PDV para realizar a pesquisa do cupom!");
        return;
    }
    if (m.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").IsNull()) {
        nar::Informa("Informe a data de emissão realizar a pesquisa do cupom!");
        return;
    }
    ConfereCupomDigitado();
}

void TF_Nota_Avulsa_Detalhe::ConfereCupomDigitado() {
    db::Query& m = Nota();
    const db::Field& referencia = m.FieldByName("ID_NOTA_FISCAL_REFERENCIA");
    db::Query q;
    nar::Abre(q, referencias_nota::kSqlCupons,
              {{"PDV", m.FieldByName("SEQUENCIAL_PDV").Value()},
               {"DATA", m.FieldByName("DATA_EMISSAO_CUPOM_FISCAL").Value()},
               {"NUMERO", m.FieldByName("NUMERO_CUPOM_FISCAL").Value()},
               {"ID_NOTA", referencia.IsNull() ? core::Variant(int64_t{0}) : referencia.Value()}});
    q.Last();
    const int achados = q.RecordCount();
    if (achados == 1) {
        referencias_nota::PreencheNotaReferenciada(m, q.FieldByName("Id Nota").Value(), false);
        return;
    }
    if (achados > 1) {
        nar::Informa("Foram encontrados " + std::to_string(achados) + " Cupons Fiscais com o número informado!");
        m.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
        PesquisaCupons();
        return;
    }
    nar::Informa("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!");
    m.FieldByName("NUMERO_CUPOM_FISCAL").Clear();
    nar::Foca(DBEdit25);
}

// ---- referenced documents

void TF_Nota_Avulsa_Detalhe::bAdicionaDocumentosReferenciadosClick(ui::Component*) {
    GravaCabecalhoReferencias();
    auto* seletor = ui::Create<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(this);
    try {
        seletor->vSeqeuncialNotaSaida = Chave();
        seletor->ShowModal();
    } catch (...) {
        seletor->Free();
        throw;
    }
    seletor->Free();
    ReabreDaNota("Q_NotaSaidaDocumentos");
}

void TF_Nota_Avulsa_Detalhe::bExcluiDocumentosReferenciadosClick(ui::Component*) {
    GravaCabecalhoReferencias();
    if (Q_NotaSaidaDocumentos->Active() && !Q_NotaSaidaDocumentos->IsEmpty() &&
        ui::MessageDlg("Deseja excluir registro?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) == ui::mrYes) {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(
            "BEGIN /*PRG# 4488*/ DELETE FROM ORVEX_MAT.NOTA_SAIDA_DOCUMENTOS WHERE ID_NOTA_SAIDA_DOCUMENTOS = :ID; COMMIT; END;");
        q.ParamByName("ID").SetValue(Q_NotaSaidaDocumentos->FieldByName("ID_NOTA_SAIDA_DOCUMENTOS").Value());
        q.ExecSQL();
    }
    ReabreDaNota("Q_NotaSaidaDocumentos");
}

void TF_Nota_Avulsa_Detalhe::Q_NotaSaidaDocumentosAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName("VALOR_TOTAL").SetDisplayFormat("##,###,##0.00");
}

// ---- containers

void TF_Nota_Avulsa_Detalhe::Q_ContainerAfterOpen(db::DataSet& DataSet) {
    if (b_conferir_nota->Caption() == "&Reabrir") return;
    const bool linhas = !DataSet.IsEmpty();
    b_ModificaContainer->SetEnabled(linhas);
    b_ExcluiContainer->SetEnabled(linhas);
}

void TF_Nota_Avulsa_Detalhe::Q_ContainerNewRecord(db::DataSet& DataSet) {
    referencias_nota::NovoContainer(DataSet, core::Variant(Chave()));
}

namespace nota_avulsa_referencias {

// The container editor on the invoice's container query for one of its operations.
template <class Operacao>
void NoEditorContainer(TF_Nota_Avulsa_Detalhe& janela, Operacao operacao) {
    auto* editor = ui::Create<TF_Nota_Avulsa_Detalhe_Container>(&janela);
    db::Query* tabela = janela.Q_Container;
    try {
        operacao(*editor, tabela);
    } catch (...) {
        editor->Free();
        throw;
    }
    editor->Free();
}

}  // namespace nota_avulsa_referencias

void TF_Nota_Avulsa_Detalhe::b_AddContainerClick(ui::Component*) {
    GravaCabecalhoReferencias();
    nar::NoEditorContainer(*this, [](TF_Nota_Avulsa_Detalhe_Container& e, db::Query*& q) { e.NovoRegistro(q); });
    ReabreDaNota("Q_Container");
}

void TF_Nota_Avulsa_Detalhe::b_ModificaContainerClick(ui::Component*) {
    GravaCabecalhoReferencias();
    nar::NoEditorContainer(*this, [](TF_Nota_Avulsa_Detalhe_Container& e, db::Query*& q) { e.AlteraRegistro(q); });
}

void TF_Nota_Avulsa_Detalhe::b_ExcluiContainerClick(ui::Component*) {
    GravaCabecalhoReferencias();
    nar::NoEditorContainer(*this, [](TF_Nota_Avulsa_Detalhe_Container& e, db::Query*& q) { e.ExcluiRegistro(q); });
    ReabreDaNota("Q_Container");
}

void TF_Nota_Avulsa_Detalhe::DBGridContainerDblClick(ui::Component*) {
    if (b_ModificaContainer->Enabled()) b_ModificaContainer->Click();
}
