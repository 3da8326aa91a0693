#include "bankfiles/returns/Conversao_Titulo_Detalhe.h"

#include "bankfiles/returns/Conversao_Titulo_Detalhe.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Conversao_Titulo_Detalhe* F_Conversao_Titulo_Detalhe = nullptr;

namespace conversao_titulo_detalhe {

double Numero(const core::Variant& v) { return v.IsNull() ? 0 : v.AsFloat(); }

const char* const kEntidadeInativa =
    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";

bool FornecedorInativo(double fornecedor) {
    if (fornecedor == 0) return false;
    return EntidadeAtiva(Numero(RetornaCampo("ORVEX_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", fornecedor))) == 0;
}

void Reabre(db::Query* q, double conversao) {
    q->Close();
    q->ParamByName("SEQUENCIAL_CONVERSAO").SetAsFloat(conversao);
    q->Open();
}

// The amount shown with the row's own mask.
void ValorComMascara(db::Query* q) {
    db::Field& valor = q->FieldByName("VALOR");
    valor.SetDisplayFormat("##,###,##0.00");
    valor.OnGetText = [q](db::Field& f, std::string& texto, bool) {
        texto = f.IsNull() ? std::string() : core::text::FormatFloat(q->FieldByName("MASCARA").AsString(), f.AsFloat());
    };
}

// The bound total took its text when the query opened, before its mask was known.
void MostraTotal(db::Query& total) {
    if (!total.IsEmpty()) total.Refresh();
}

}  // namespace

const ui::HandlerTable& TF_Conversao_Titulo_Detalhe::Handlers() {
    return forms::Conversao_Titulo_DetalheHandlers<TF_Conversao_Titulo_Detalhe>(nullptr);
}

TF_Conversao_Titulo_Detalhe::TF_Conversao_Titulo_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadConversao_Titulo_Detalhe(*this, &Handlers());
}

void TF_Conversao_Titulo_Detalhe::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    CriaTabelaDestino();
}

// A window freed without being closed leaves no watch behind.
TF_Conversao_Titulo_Detalhe::~TF_Conversao_Titulo_Detalhe() { DeixaDeVigiarTeclas(); }

void TF_Conversao_Titulo_Detalhe::FormActivate(ui::Component* Sender) {
    TF_DetailGrid2::FormActivate(Sender);
    if (ui::Application* app = GetApplication()) {
        app->OnKeyMessage = [this](ui::Component* t, ui::Word& k, ui::ShiftState sh) { NavegaGradeDestino(t, k, sh); };
        vigiaTeclas_ = true;
    }
}

void TF_Conversao_Titulo_Detalhe::DeixaDeVigiarTeclas() {
    if (!vigiaTeclas_) return;
    if (ui::Application* app = GetApplication()) app->OnKeyMessage = nullptr;
    vigiaTeclas_ = false;
}

void TF_Conversao_Titulo_Detalhe::NavegaGradeDestino(ui::Component* Target, ui::Word& Key, ui::ShiftState) {
    if ((Key != ui::VK_TAB && Key != ui::VK_RETURN) || Target != DBGrid2) return;
    db::MemTable& t = *cdsTempTituloDestino;
    const bool editando = t.State() == db::DataSetState::Edit || t.State() == db::DataSetState::Insert;
    if (DBGrid2->SelectedIndex() == DBGrid2->ColumnCount() - 1 || !editando) {
        DBGrid2->SetSelectedIndex(0);
        if (t.RecNo() < t.RecordCount()) t.Next();
    } else {
        DBGrid2->SetSelectedIndex(DBGrid2->SelectedIndex() + 1);
    }
}

// The watch has walked the grid already, as it does for Enter; the grid's own Tab would take a
// second step (on the amount column, off to the next row).
void TF_Conversao_Titulo_Detalhe::DBGrid2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_TAB) Key = 0;
}

void TF_Conversao_Titulo_Detalhe::PesquisaIndiceEspecieClick(ui::Component*) {
    db::MemTable& t = *cdsTempTituloDestino;
    if (t.State() != db::DataSetState::Edit && t.State() != db::DataSetState::Insert) return;
    if (!Atual().agri) return;
    db::Field* campo = DBGrid2->SelectedField();
    if (!campo) return;
    const bool indice = campo->FieldName() == "DESCRICAO_INDICE";
    if (!indice && campo->FieldName() != "ESPECIE") return;
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(indice ? "SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.INDICE"
                                    " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2"
                                  : "SELECT CODIGO_ESPECIE \"Espécie\", DESCRICAO \"Descrição\" FROM ORVEX_FIN.ESPECIE_TITULO"
                                    " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY 2");
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNull()) return;
    if (indice) {
        t.FieldByName("CODIGO_INDICE").SetValue(codigo);
        t.FieldByName("DESCRICAO_INDICE").SetValue(F_PesquisaGlobal->GetResults(2));
    } else {
        t.FieldByName("ESPECIE").SetValue(codigo);
    }
}

// The pending change of the destination query and of the row being typed.
void TF_Conversao_Titulo_Detalhe::CancelaDestinoClick(ui::Component*) {
    if (Q_Item_Destino->State() == db::DataSetState::Edit || Q_Item_Destino->State() == db::DataSetState::Insert)
        Q_Item_Destino->Cancel();
    if (cdsTempTituloDestino->State() == db::DataSetState::Edit ||
        cdsTempTituloDestino->State() == db::DataSetState::Insert)
        cdsTempTituloDestino->Cancel();
}

void TF_Conversao_Titulo_Detalhe::InsereTituloDestino(const conversao::ColunasTitulo& colunas) {
    db::Query& q = *Q_Item_Destino;
    q.Append();
    for (const auto& [nome, valor] : colunas) q.FieldByName(nome).SetValue(valor);
    q.Post();
}

void TF_Conversao_Titulo_Detalhe::CriaTabelaDestino() {
    auto& defs = cdsTempTituloDestino->GetFieldDefs();
    defs.Add("CODIGO_EMPRESA_LOCAL", db::FieldType::Float, 0);
    defs.Add("CODIGO_EMPRESA", db::FieldType::Float, 0);
    defs.Add("SEQUENCIAL_TITULO_PAGAR", db::FieldType::Float, 0);
    defs.Add("DESCRICAO_INDICE", db::FieldType::String, 30);
    defs.Add("ESPECIE", db::FieldType::String, 3);
    defs.Add("NUMERO_TITULO", db::FieldType::String, 30);
    defs.Add("DATA_VENCIMENTO", db::FieldType::DateTime, 0);
    defs.Add("VALOR", db::FieldType::Float, 0);
    defs.Add("CODIGO_INDICE", db::FieldType::Float, 0);
    defs.Add("SEQUENCIAL_ESPECIE_TITULO", db::FieldType::Float, 0);
    defs.Add("SEQUENCIAL_ITEM_CONVERSAO", db::FieldType::Float, 0);
    cdsTempTituloDestino->CreateDataSet();
    cdsTempTituloDestino->FieldByName("DATA_VENCIMENTO").SetEditMask("99/99/9999;1;_");
    cdsTempTituloDestino->FieldByName("VALOR").SetDisplayFormat("##0.00");
    // A posted row is the database's now: typing leaves it as it is.
    cdsTempTituloDestino->BeforeEdit = [this](db::DataSet&) {
        if (!devolvendo_ && conversao_titulo_detalhe::Numero(cdsTempTituloDestino->FieldByName("SEQUENCIAL_ITEM_CONVERSAO").AsVariant()) > 0)
            throw core::Abort();
    };
    cdsTempTituloDestino->FieldByName("ESPECIE").OnValidate = [this](db::Field& f) {
        if (f.AsString().empty()) return;
        const core::Variant especie = conversao::EspecieDoCodigo(f.AsString());
        if (especie.IsNull()) throw core::Exception("Código da Espécie inválida !");
        cdsTempTituloDestino->FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie);
    };
    cdsTempTituloDestino->FieldByName("NUMERO_TITULO").OnValidate = [this](db::Field& f) {
        if (f.AsString().empty()) return;
        conversao::Destino d;
        d.numero = f.AsString();
        d.empresa = conversao_titulo_detalhe::Numero(cdsTempTituloDestino->FieldByName("CODIGO_EMPRESA").AsVariant());
        d.especieSequencial = cdsTempTituloDestino->FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsVariant();
        if (conversao::NumeroJaExiste(Atual(), d)) throw core::Exception("Já existe um Título Pagar com o Número informado!");
    };
}

conversao::Conversao TF_Conversao_Titulo_Detalhe::Atual() const {
    conversao::Conversao c;
    c.chave = conversao_titulo_detalhe::Numero(MainTable->FieldByName("SEQUENCIAL_CONVERSAO").AsVariant());
    c.empresa = empresaEscolhida ? empresaEscolhida() : 0;
    c.fornecedor = conversao_titulo_detalhe::Numero(MainTable->FieldByName("CODIGO_FORNECEDOR").AsVariant());
    const core::Variant data = MainTable->FieldByName("DATA").AsVariant();
    c.data = data.IsNull() ? DataServidor().DateOf() : data.AsDateTime().DateOf();
    c.aprovacaoPagamento = aprovacao_pagamento;
    c.agri = RamoAtividadeEmpresa(conversao_titulo_detalhe::Numero(RetornaEmpresa())) == "AGRI";
    return c;
}

void TF_Conversao_Titulo_Detalhe::FixaCabecalho(bool fixo) {
    dbEdtData->SetEnabled(!fixo);
    DBEdit3->SetReadOnly(fixo);
    DBEdit3->SetColor(fixo ? ui::clMenu : ui::clWindow);
    b_fornecedor->SetEnabled(!fixo);
}

void TF_Conversao_Titulo_Detalhe::FormShow(ui::Component* Sender) {
    DS_Conversao->SetDataSet(MainTable);
    const bool automatica = !MainTable->FieldByName("ID_ACERTO").IsNull();
    HabilitaControles(this, !automatica);
    B_Sair->SetEnabled(true);
    const bool novo = MainTable->State() == db::DataSetState::Insert;
    FixaCabecalho(!novo || automatica);
    FirstTabField = novo ? static_cast<ui::WinControl*>(dbEdtData) : static_cast<ui::WinControl*>(DBEdit3);
    TF_DetailGrid2::FormShow(Sender);
    AbreConsultas();
    aprovacao_pagamento = static_cast<int>(conversao_titulo_detalhe::Numero(RetornaConfig("APROVACAO_PAGAMENTO")));
    const bool agri = RamoAtividadeEmpresa(conversao_titulo_detalhe::Numero(RetornaEmpresa())) == "AGRI";
    Label9->SetVisible(agri);
    Label8->SetVisible(!agri);
    DBText3->SetVisible(!agri);
    CarregaTitulosDestino();
}

void TF_Conversao_Titulo_Detalhe::AbreConsultas() {
    const double chave = conversao_titulo_detalhe::Numero(MainTable->FieldByName("SEQUENCIAL_CONVERSAO").AsVariant());
    conversao_titulo_detalhe::Reabre(Q_Item_Origem, chave);
    conversao_titulo_detalhe::Reabre(Q_Item_Destino, chave);
    conversao_titulo_detalhe::Reabre(Q_Total_Destino, chave);
    if (Q_Item_Destino->FieldCount() > 0) conversao_titulo_detalhe::ValorComMascara(Q_Item_Destino);
}

void TF_Conversao_Titulo_Detalhe::Q_Item_OrigemAfterOpen(db::DataSet&) {
    conversao_titulo_detalhe::ValorComMascara(Q_Item_Origem);
    conversao_titulo_detalhe::Reabre(Q_Total_Origem, conversao_titulo_detalhe::Numero(Q_Item_Origem->ParamByName("SEQUENCIAL_CONVERSAO").Value()));
}

void TF_Conversao_Titulo_Detalhe::Q_Total_OrigemAfterOpen(db::DataSet&) {
    Q_Total_Origem->FieldByName("VALOR").SetDisplayFormat(Q_Total_Origem->FieldByName("MASCARA").AsString());
    conversao_titulo_detalhe::MostraTotal(*Q_Total_Origem);
}

void TF_Conversao_Titulo_Detalhe::Q_Total_DestinoAfterOpen(db::DataSet&) {
    Q_Total_Destino->FieldByName("VALOR").SetDisplayFormat(Q_Total_Destino->FieldByName("MASCARA").AsString());
    conversao_titulo_detalhe::MostraTotal(*Q_Total_Destino);
}

void TF_Conversao_Titulo_Detalhe::CarregaTitulosDestino() {
    cdsTempTituloDestino->EmptyDataSet();
    for (Q_Item_Destino->First(); !Q_Item_Destino->Eof(); Q_Item_Destino->Next()) {
        cdsTempTituloDestino->Append();
        for (const char* campo :
             {"CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA", "SEQUENCIAL_TITULO_PAGAR", "DESCRICAO_INDICE", "ESPECIE",
              "NUMERO_TITULO", "DATA_VENCIMENTO", "VALOR", "CODIGO_INDICE", "SEQUENCIAL_ESPECIE_TITULO",
              "SEQUENCIAL_ITEM_CONVERSAO"})
            cdsTempTituloDestino->FieldByName(campo).SetValue(Q_Item_Destino->FieldByName(campo).AsVariant());
        cdsTempTituloDestino->Post();
    }
    cdsTempTituloDestino->First();
    TotalizaDestino();
}

void TF_Conversao_Titulo_Detalhe::TotalizaDestino() {
    double soma = 0;
    for (const auto& d : Destinos()) soma += d.valor;
    lblTotal->SetCaption(core::text::FormatFloat("#,###,##0.00", soma));
}

std::vector<conversao::Destino> TF_Conversao_Titulo_Detalhe::Destinos() {
    std::vector<conversao::Destino> r;
    db::MemTable& t = *cdsTempTituloDestino;
    const auto marca = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        conversao::Destino d;
        d.empresaLocal = conversao_titulo_detalhe::Numero(t.FieldByName("CODIGO_EMPRESA_LOCAL").AsVariant());
        d.empresa = conversao_titulo_detalhe::Numero(t.FieldByName("CODIGO_EMPRESA").AsVariant());
        d.titulo = conversao_titulo_detalhe::Numero(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsVariant());
        d.descricaoIndice = t.FieldByName("DESCRICAO_INDICE").AsString();
        d.especie = t.FieldByName("ESPECIE").AsString();
        d.numero = t.FieldByName("NUMERO_TITULO").AsString();
        d.vencimento = t.FieldByName("DATA_VENCIMENTO").AsVariant();
        d.valor = conversao_titulo_detalhe::Numero(t.FieldByName("VALOR").AsVariant());
        d.indice = conversao_titulo_detalhe::Numero(t.FieldByName("CODIGO_INDICE").AsVariant());
        d.especieSequencial = t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsVariant();
        d.item = conversao_titulo_detalhe::Numero(t.FieldByName("SEQUENCIAL_ITEM_CONVERSAO").AsVariant());
        r.push_back(std::move(d));
    }
    if (t.BookmarkValid(marca)) t.GotoBookmark(marca);
    return r;
}

void MostraRecusa(const conversao::Recusa& r) {
    const auto tipo = r.tipo == conversao::TipoRecusa::Erro         ? ui::MsgDlgType::mtError
                      : r.tipo == conversao::TipoRecusa::Informacao ? ui::MsgDlgType::mtInformation
                                                                    : ui::MsgDlgType::mtWarning;
    ui::MessageDlg(r.texto, tipo, ui::mbOK);
}

void TF_Conversao_Titulo_Detalhe::Mostra(const conversao::Resultado& r) {
    if (r) MostraRecusa(*r);
}

bool TF_Conversao_Titulo_Detalhe::Refusa(const conversao::Resultado& r) {
    if (!r) return false;
    Mostra(r);
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return true;
}

void TF_Conversao_Titulo_Detalhe::DBEdit3Exit(ui::Component*) {
    const double fornecedor = conversao_titulo_detalhe::Numero(MainTable->FieldByName("CODIGO_FORNECEDOR").AsVariant());
    const core::Variant razao =
        RetornaCampo("ORVEX_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "SITUACAO = 'A'", fornecedor);
    if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
    if (razao.IsNull()) {
        MainTable->FieldByName("RAZAO_SOCIAL").Clear();
        return;
    }
    MainTable->FieldByName("RAZAO_SOCIAL").SetValue(razao);
    if (fornecedor != 0) {
        b_titulo->SetEnabled(true);
        Edit1->SetEnabled(true);
    }
    if (conversao_titulo_detalhe::FornecedorInativo(fornecedor)) throw core::Exception(conversao_titulo_detalhe::kEntidadeInativa);
}

void TF_Conversao_Titulo_Detalhe::DBEdit3KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_fornecedor->Enabled()) b_fornecedor->Click();
}

void TF_Conversao_Titulo_Detalhe::Edit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3 && b_titulo->Enabled()) b_titulo->Click();
}

void TF_Conversao_Titulo_Detalhe::b_fornecedorClick(ui::Component*) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        "SELECT F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\""
        "  FROM ORVEX_MAT.FORNECEDOR F, ORVEX_VEN.V_ENTIDADE E"
        " WHERE F.SITUACAO = 'A' AND E.ID_ENTIDADE = F.ID_ENTIDADE AND UPPER(F.RAZAO_SOCIAL) LIKE :WordSearch"
        " ORDER BY 1");
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNull()) return;
    if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
    MainTable->FieldByName("CODIGO_FORNECEDOR").SetValue(codigo);
    DBEdit3Exit(DBEdit3);
}

void TF_Conversao_Titulo_Detalhe::b_tituloClick(ui::Component*) {
    if (DBEdit3->Text().empty()) {
        ui::MessageDlg("Campo Fornecedor Não Informado !!", ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        return;
    }
    if (Edit1->CanFocus()) Edit1->SetFocus();
    const conversao::Conversao c = Atual();
    const bool aprovacao = aprovacao_pagamento != 0;
    const bool temOrigem = Q_Item_Origem->Active() && !Q_Item_Origem->IsEmpty();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        std::string("SELECT T.NUMERO_TITULO \"Número Titulo\", T.SEQUENCIAL_TITULO_PAGAR \"Chave\","
                    " T.DATA_VENCIMENTO \"Vencimento\", ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR") +
        (aprovacao ? ", :DATA" : "") +
        ") \"Valor Aberto\", DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contratos', 'A', 'Adiantamento',"
        " 'D', 'Outras Despesas', 'P', 'Previsões', 'O', 'Conversão', 'L', 'Folha Pagamento', T.ORIGEM) \"Origem\""
        "  FROM ORVEX_FIN.TITULO_PAGAR T"
        " WHERE T.DATA_BAIXA IS NULL AND (T.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)"
        "   AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ORVEX.EMPRESAS_PERMITIDAS)"
        "   AND ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :DATA) > 0"
        "   AND T.CODIGO_FORNECEDOR IN (SELECT F2.CODIGO_FORNECEDOR FROM ORVEX_MAT.FORNECEDOR F1, ORVEX_MAT.FORNECEDOR F2"
        "        WHERE F1.CODIGO_FORNECEDOR = :FORNECEDOR AND (F2.CGC = F1.CGC OR F2.CGC_MATRIZ = F1.CGC_MATRIZ"
        "           OR F2.CGC = F1.CGC_MATRIZ OR F2.CGC_MATRIZ = F1.CGC))"
        "   AND UPPER(T.NUMERO_TITULO) LIKE :WordSearch" +
        (aprovacao ? std::string(" AND T.SITUACAO_APROVACAO = 'A'") : std::string()) +
        (temOrigem ? std::string(" AND T.ORIGEM = :ORIGEM") : std::string()) + " ORDER BY T.SEQUENCIAL_TITULO_PAGAR");
    pesquisa.ParamByName("EMPRESA").SetAsFloat(c.empresa > 0 ? c.empresa : conversao_titulo_detalhe::Numero(RetornaEmpresa()));
    pesquisa.ParamByName("FORNECEDOR").SetAsFloat(c.fornecedor);
    pesquisa.ParamByName("DATA").SetAsDateTime(c.data);
    if (temOrigem) pesquisa.ParamByName("ORIGEM").SetAsString(Q_Item_Origem->FieldByName("ORIGEM").AsString());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    std::string chaves = core::text::Trim(Edit1->Text());
    for (const core::Variant& chave : F_PesquisaGlobal->OpenMultiplo())
        chaves += (chaves.empty() ? "" : ",") + chave.AsString();
    Edit1->SetText(chaves);
}

void TF_Conversao_Titulo_Detalhe::Edit1Exit(ui::Component*) { B_Adiciona_OrigemClick(Edit1); }

void TF_Conversao_Titulo_Detalhe::B_Adiciona_OrigemClick(ui::Component*) {
    // Saving the new header moves the focus, which leaves Edit1 again.
    if (adicionando_) return;
    adicionando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{adicionando_};
    conversao::Conversao c = Atual();
    if (conversao_titulo_detalhe::FornecedorInativo(c.fornecedor) && Refusa(conversao::Recusa{conversao::TipoRecusa::Erro, conversao_titulo_detalhe::kEntidadeInativa}))
        return;
    const std::vector<double> chaves = conversao::ChavesDigitadas(Edit1->Text());
    if (chaves.empty()) return;
    if (Refusa(conversao::VerificaJaAdicionados(c, chaves))) return;
    if (MainTable->State() == db::DataSetState::Insert) {
        // the header's boxes handed over their text when left; no focus moves while Edit1 exits
        GravaTransacao();
        MainTable->Edit();
        c = Atual();
    }
    const std::string origemAtual = Q_Item_Origem->IsEmpty() ? std::string() : Q_Item_Origem->FieldByName("ORIGEM").AsString();
    if (Refusa(conversao::VerificaOrigens(c, chaves, origemAtual))) return;
    conversao::InsereOrigens(c, chaves);
    AbreConsultas();
    Edit1->SetText("");
    FixaCabecalho(true);
}

void TF_Conversao_Titulo_Detalhe::B_Exclui_OrigemClick(ui::Component*) {
    if (Q_Item_Origem->IsEmpty()) return;
    if (ui::MessageDlg("Excluindo este registro, serão excluídos todos os títulos destinos que houver nesta operação ! "
                       "Deseja realmente excluir o registro?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, GetApplication()) != ui::mrYes)
        return;
    conversao::RemoveOrigem(Atual(), conversao_titulo_detalhe::Numero(Q_Item_Origem->FieldByName("SEQUENCIAL_ITEM_CONVERSAO").AsVariant()));
    AbreConsultas();
    CarregaTitulosDestino();
}

void TF_Conversao_Titulo_Detalhe::cdsTempTituloDestinoNewRecord(db::DataSet&) {
    const double total = Q_Total_Origem->Active() && !Q_Total_Origem->IsEmpty()
                             ? conversao_titulo_detalhe::Numero(Q_Total_Origem->FieldByName("VALOR").AsVariant())
                             : 0;
    const double indice = Q_Item_Origem->Active() && !Q_Item_Origem->IsEmpty()
                              ? conversao_titulo_detalhe::Numero(Q_Item_Origem->FieldByName("CODIGO_INDICE").AsVariant())
                              : 0;
    const conversao::Destino d = conversao::NovoDestino(Atual(), conversao_titulo_detalhe::Numero(RetornaEmpresa()), total, indice);
    db::MemTable& t = *cdsTempTituloDestino;
    t.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(d.titulo);
    t.FieldByName("CODIGO_EMPRESA").SetAsFloat(d.empresa);
    t.FieldByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(d.empresaLocal);
    t.FieldByName("VALOR").SetAsFloat(d.valor);
    t.FieldByName("CODIGO_INDICE").SetAsFloat(d.indice);
    t.FieldByName("DESCRICAO_INDICE").SetAsString(d.descricaoIndice);
    t.FieldByName("SEQUENCIAL_ITEM_CONVERSAO").SetAsFloat(0);
}

void TF_Conversao_Titulo_Detalhe::b_adicionaClick(ui::Component*) {
    cdsTempTituloDestino->Append();
    if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
}

void TF_Conversao_Titulo_Detalhe::b_modificaClick(ui::Component*) {
    if (!cdsTempTituloDestino->IsEmpty()) cdsTempTituloDestino->Edit();
}

void TF_Conversao_Titulo_Detalhe::b_excluiClick(ui::Component*) {
    if (cdsTempTituloDestino->IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir o registro ?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       GetApplication()) != ui::mrYes)
        return;
    const double item = conversao_titulo_detalhe::Numero(cdsTempTituloDestino->FieldByName("SEQUENCIAL_ITEM_CONVERSAO").AsVariant());
    if (item > 0) conversao::RemoveDestino(item);
    cdsTempTituloDestino->Delete();
    conversao_titulo_detalhe::Reabre(Q_Item_Destino, Atual().chave);
    conversao_titulo_detalhe::Reabre(Q_Total_Destino, Atual().chave);
}

void TF_Conversao_Titulo_Detalhe::cdsTempTituloDestinoAfterPost(db::DataSet&) { TotalizaDestino(); }
void TF_Conversao_Titulo_Detalhe::cdsTempTituloDestinoAfterDelete(db::DataSet&) { TotalizaDestino(); }

void TF_Conversao_Titulo_Detalhe::B_GravaClick(ui::Component*) {
    if (MainTable->FieldByName("RAZAO_SOCIAL").AsString().empty()) {
        ui::MessageDlg("Fornecedor inexistente ou inativo !", ui::MsgDlgType::mtError, ui::mbOK, GetApplication());
        return;
    }
    if (cdsTempTituloDestino->State() == db::DataSetState::Edit ||
        cdsTempTituloDestino->State() == db::DataSetState::Insert)
        cdsTempTituloDestino->Post();
    const conversao::Conversao c = Atual();
    std::vector<conversao::Destino> destinos = Destinos();
    const conversao::Resultado invalido =
        conversao::ValidaDestinos(c, destinos, conversao::TotalOrigem(c.chave), conversao_titulo_detalhe::Numero(RetornaEmpresa()));
    if (invalido) return Mostra(invalido);
    const double empenho = Q_Item_Origem->IsEmpty() ? 0 : conversao_titulo_detalhe::Numero(Q_Item_Origem->FieldByName("CODIGO_EMPENHO").AsVariant());
    conversao::Resultado recusa;
    try {
        recusa = conversao::GravaConversao(c, destinos, empenho,
                                           [this](const conversao::ColunasTitulo& t) { InsereTituloDestino(t); });
    } catch (...) {
        DevolveItens(destinos);
        conversao_titulo_detalhe::Reabre(Q_Item_Destino, c.chave);  // the rolled-back rows leave the query too
        throw;
    }
    DevolveItens(destinos);
    if (recusa) return Mostra(recusa);
    conversao_titulo_detalhe::Reabre(Q_Total_Destino, c.chave);
    ui::MessageDlg("Conversão realizada com sucesso!", ui::MsgDlgType::mtInformation, ui::mbOK, GetApplication());
    if (MainTable->State() == db::DataSetState::Edit) MainTable->Cancel();
    Close();
}

// The posting's outcome back into the typed rows: item keys of posted rows, 0 after a failure.
void TF_Conversao_Titulo_Detalhe::DevolveItens(const std::vector<conversao::Destino>& destinos) {
    db::MemTable& t = *cdsTempTituloDestino;
    devolvendo_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{devolvendo_};
    size_t i = 0;
    for (t.First(); !t.Eof() && i < destinos.size(); t.Next(), ++i) {
        if (conversao_titulo_detalhe::Numero(t.FieldByName("SEQUENCIAL_ITEM_CONVERSAO").AsVariant()) == destinos[i].item) continue;
        t.Edit();
        t.FieldByName("SEQUENCIAL_ITEM_CONVERSAO").SetAsFloat(destinos[i].item);
        t.Post();
    }
}

void TF_Conversao_Titulo_Detalhe::B_NovoClick(ui::Component* Sender) {
    if (!VerificaTotalDestino()) return;
    TF_DetailGrid2::B_NovoClick(Sender);
    FixaCabecalho(false);
    Edit1->SetEnabled(false);
    b_titulo->SetEnabled(false);
}

bool TF_Conversao_Titulo_Detalhe::VerificaTotalDestino() {
    const double origem = ArredondaValor(2, conversao::TotalOrigem(Atual().chave));
    double soma = 0;
    for (const auto& d : Destinos()) soma += d.valor;
    if (ArredondaValor(2, soma) >= origem || Destinos().empty()) return true;
    Mostra(conversao::Recusa{conversao::TipoRecusa::Erro, "A soma do Valor dos Títulos de Destino não pode ser menor que o "
                                                          "Valor Total da Origem! Por favor, verifique!"});
    return false;
}

void TF_Conversao_Titulo_Detalhe::FormClose(ui::Component* Sender, ui::CloseAction& Action) {
    DeixaDeVigiarTeclas();
    const conversao::Conversao c = Atual();
    const std::vector<conversao::Destino> destinos = Destinos();
    TF_DetailGrid2::FormClose(Sender, Action);
    const conversao::Fechamento f = conversao::FechaConversao(c, destinos);
    if (!f.permite) {
        Mostra(f.recusa);
        Action = ui::CloseAction::caNone;
        if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
        return;
    }
    Mostra(f.recusa);
    try {
        conversao::LiberaConversao(c.chave);
    } catch (const core::Exception&) {
        // a lock left behind is cleared by the next holder's close
    }
    if (aoFechar) aoFechar();
}
