#include "finance/payables/TituloPagarDetalhe.h"

#include <cmath>

#include "finance/payables/RegrasTituloPagar.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/GerarParcelasContasPagar.h"
#include "finance/payables/TituloPagarAnexos.h"
#include "finance/payables/TituloPagarDetalheOcorrencia.h"
#include "finance/payables/TituloPagarCusto.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "finance/payables/TituloPagarDetalhe.form.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

namespace titulo_pagar_detalhe {

using Params = std::vector<std::pair<std::string, core::Variant>>;

db::Query* Abre(db::Query& q, const std::string& sql, const Params& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.Open();
    return &q;
}

core::Variant Valor(const std::string& sql, const Params& params) {
    db::Query q;
    Abre(q, sql, params);
    return q.IsEmpty() ? core::Variant() : q.Fields(0).Value();
}

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }


std::string UsuarioSessao() { return core::text::UpperCase(core::text::Trim(RetornaUsuario())); }

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

[[noreturn]] void Aviso(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    throw core::Abort();
}

bool SomenteLeitura(const ui::Control* c) {
    if (auto* e = dynamic_cast<const ui::CustomEdit*>(c)) return e->ReadOnly();
    if (auto* r = dynamic_cast<const ui::CustomRadioGroup*>(c)) return r->ReadOnly();
    return false;
}

void DefineSomenteLeitura(ui::Control* c, bool v) {
    if (auto* e = dynamic_cast<ui::CustomEdit*>(c)) e->SetReadOnly(v);
    else if (auto* r = dynamic_cast<ui::DBRadioGroup*>(c)) r->SetReadOnly(v);
}

}  // namespace

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe::Handlers() {
    return forms::TituloPagarDetalheHandlers<TF_Titulo_Pagar_Detalhe>(nullptr);
}

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadTituloPagarDetalhe(*this, &Handlers());
    DBGrid1->OnDrawColumnCell = [this](ui::Component* s, const ui::Rect& r, int c, ui::Column* col, ui::GridDrawState e) {
        DBGrid1DrawColumnCell(s, r, c, col, e);
    };
    DBGrid4->OnCellClick = [this](ui::Component* s, ui::Column* coluna) { DBGrid4CellClick(s, coluna); };
    cxGridAnexos->OnCellClick = [this](ui::Component*, ui::Column* coluna) {
        if (coluna && coluna->FieldName() == "NOME_ARQUIVO") cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(cxGridAnexos);
    };
    novoAtalho_ = Novo1->GetShortCut();
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() = default;

db::Query& TF_Titulo_Pagar_Detalhe::Linha() const {
    if (!MainTable) throw core::Exception("O editor de títulos não tem registro");
    return *MainTable;
}

bool TF_Titulo_Pagar_Detalhe::Editando() const {
    return MainTable && (MainTable->State() == db::DataSetState::Insert || MainTable->State() == db::DataSetState::Edit);
}

bool TF_Titulo_Pagar_Detalhe::ListaVisivel() const { return F_Titulo_Pagar && F_Titulo_Pagar->Visible(); }

void TF_Titulo_Pagar_Detalhe::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    academico_ = titulo_pagar_detalhe::Numero(RetornaConfig("utiliza_academico")) == 1;
    core::StringList itens, valores;
    for (const TOrigemTitulo& o : OrigensTitulo(academico_)) {
        itens.Add(o.legenda);
        valores.Add(o.codigo);
    }
    RG_Origem->SetItems(itens);
    RG_Origem->SetValues(valores);
    botoesOrigem_.assign(static_cast<size_t>(itens.Count()), true);
    HabilitaBotaoOrigem(IndiceOrigem("A"), AdiantamentoFornecedorDetalhe);
    ui::Create<TF_Titulo_Pagar_Detalhe_Anexos>(this);
    ui::Create<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
    ui::Create<TF_Titulo_Pagar_Detalhe_Custo>(this);
    ui::Create<TF_GerarParcelasContasPagar>(this);
    ui::Create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this);
}

// ---- origins

int TF_Titulo_Pagar_Detalhe::IndiceOrigem(const std::string& Codigo) const { return ::IndiceOrigem(Codigo, academico_); }

bool TF_Titulo_Pagar_Detalhe::BotaoOrigemHabilitado(int Indice) const {
    return Indice >= 0 && Indice < static_cast<int>(botoesOrigem_.size()) && botoesOrigem_[static_cast<size_t>(Indice)];
}

void TF_Titulo_Pagar_Detalhe::HabilitaBotaoOrigem(int Indice, bool Habilita) {
    if (Indice >= 0 && Indice < static_cast<int>(botoesOrigem_.size())) botoesOrigem_[static_cast<size_t>(Indice)] = Habilita;
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(ui::Component*) { oldOrigem = RG_Origem->ItemIndex(); }

void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(ui::Component*) {
    if (!MainTable) return;
    const int i = RG_Origem->ItemIndex();
    if (i < 0) return;
    // A disabled choice cannot be picked: back to where the group was.
    if (!BotaoOrigemHabilitado(i) && oldOrigem >= 0 && oldOrigem != i) {
        RG_Origem->SetItemIndex(oldOrigem);
        return;
    }
    const bool comNota = i == 0 || i == 1 || i == 2;
    TabSheet6->SetTabVisible(comNota);
    DBEdit20->SetEnabled(!comNota);
    if (i == 0 && Editando()) Linha().FieldByName("ORIGEM").SetAsString("M");
    if (Linha().State() == db::DataSetState::Edit) EmpresaPorReplicacao();
    DBEdit2->SetColor(DBEdit2->Enabled() ? ui::clWindow : ui::clBtnFace);
    DBEdit20->SetColor(DBEdit20->Enabled() ? ui::clWindow : ui::clBtnFace);
    DefineLocalCobranca();
    if (i <= 2) return;
    Q_NotaEntrada->Close();
    Q_NotaEntrada->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_NotaEntrada->Open();
    if (Q_NotaEntrada->IsEmpty()) return;
    if (ui::MessageDlg("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?",
                       ui::MsgDlgType::mtWarning, ui::mbYes | ui::mbNo) == ui::mrYes) {
        const core::Variant chave = Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText("UPDATE ORVEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :K");
        q.ParamByName("K").SetValue(chave);
        q.ExecSQL();
        q.SQL().SetText("DELETE FROM ORVEX_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :K");
        q.ParamByName("K").SetValue(chave);
        q.ExecSQL();
        Linha().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Clear();
        Q_NotaEntrada->Close();
        Q_NotaEntrada->Open();
    } else {
        RG_Origem->SetItemIndex(oldOrigem);
        titulo_pagar_detalhe::Foca(RG_Origem);
    }
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(ui::Component*) {
    if (!MainTable) return;
    const std::string v = RG_Origem->Value();
    const bool nota = v == "M" || v == "T" || v == "A";
    TabSheet6->SetTabVisible(nota);
    Label32->SetVisible(nota);
    const bool contrato = v == "T" && titulo_pagar_detalhe::Numero(Linha().FieldByName("CONTRATO_CAMBIO").Value()) == 0;
    Label40->SetVisible(contrato);
    DBEdit18->SetVisible(contrato);
    B_Contrato->SetVisible(contrato);
    const bool documento = v == "C";
    lblDocumento->SetVisible(documento);
    dbdtDocumento->SetVisible(documento);
    b_Matricula->SetVisible(documento);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(ui::Component*) {
    if (RG_Origem->Value() == "T" && MainTable && titulo_pagar_detalhe::Numero(Linha().FieldByName("CONTRATO_CAMBIO").Value()) == 0)
        titulo_pagar_detalhe::Foca(DBEdit18);
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
    if (!ListaVisivel() || !MainTable) return;
    const std::string origem = Linha().FieldByName("ORIGEM").AsString();
    if (origem != "D" && origem != "P") return;
    for (int i : {0, 1, 2, 4, 5, 6}) HabilitaBotaoOrigem(i, false);
    HabilitaBotaoOrigem(3, true);
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    if (!MainTable || Linha().State() != db::DataSetState::Edit || RG_Origem->Value() != "P") return;
    const std::string situacao = Linha().FieldByName("SITUACAO_APROVACAO").AsString();
    if (situacao != "N" && situacao != "V") return;
    for (ui::WinControl* c : std::vector<ui::WinControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15,
                                                          edmObservacao, edmObservacaoPagEletronico, RG_Origem}) {
        c->SetEnabled(true);
        c->SetColor(ui::clWindow);
    }
    for (ui::Control* c : std::vector<ui::Control*>{B_Especie, b_adiciona, b_modifica, b_exclui}) c->SetEnabled(true);
    for (int i : {0, 1, 2, 4, 5, 6}) HabilitaBotaoOrigem(i, false);
    HabilitaBotaoOrigem(3, true);
}

void TF_Titulo_Pagar_Detalhe::RegrasOrigemAoMostrar() {
    const std::string origem = Linha().FieldByName("ORIGEM").AsString();
    if (origem != "O") HabilitaBotaoOrigem(IndiceOrigem("O"), false);
    else RG_Origem->SetEnabled(false);
    if (Editando()) HabilitaBotaoOrigem(IndiceOrigem("L"), false);
    if (origem == "L") {
        for (ui::WinControl* c : CamposCabecalhoEDocumento())
            if (c != edmObservacaoPagEletronico) c->SetEnabled(false);
        for (ui::Control* c : std::vector<ui::Control*>{b_Empresa, B_Especie, b_Fornecedor, B_Local, B_Contrato,
                                                        b_Matricula, b_indice, b_Banco})
            c->SetEnabled(false);
    }
    HabilitaBotaoOrigem(IndiceOrigem("A"), AdiantamentoFornecedorDetalhe);
    if (origem == "A") {
        RG_Origem->SetEnabled(false);
        LigaCampo(DBEdit2, b_Fornecedor, false);
        b_parcela->SetEnabled(false);
    }
    desabilita_origem_avulso();
}

// ---- editing rights

std::vector<ui::WinControl*> TF_Titulo_Pagar_Detalhe::CamposCabecalhoEDocumento() const {
    return {DBEdit1,    DBEdit2,     DBEdit13,          DBEdit15,    DBEdit18,      DBEdit20,  DBEdit4,
            DBEdit7,    dbMultaPerc, DBEdit8,           dbMoraPerc,  DBEdit12,      DBEdit9,   DBEdit16,
            DBEdit10,   DBEdit11,    DBEdit14,          dbEdtTaxaBoleto, dbdtDocumento, DBDateEdit2, DBDateEdit3,
            DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, DBComboBox1, AdrockDBCalcEdit4, RG_Origem};
}

void TF_Titulo_Pagar_Detalhe::LigaCampo(ui::WinControl* campo, ui::Control* botao, bool habilita) {
    campo->SetEnabled(habilita);
    if (botao) botao->SetEnabled(habilita);
}

void TF_Titulo_Pagar_Detalhe::EmpresaPorReplicacao() {
    const bool replica = titulo_pagar_detalhe::Numero(RetornaConfig("utiliza_replicacao_dados")) == 1;
    DBEdit20->SetEnabled(!replica);
    DBEdit20->SetReadOnly(replica);
    b_Empresa->SetEnabled(!replica);
}

void TF_Titulo_Pagar_Detalhe::RegraGrupo1() {
    db::Query& t = Linha();
    const std::string origem = t.FieldByName("ORIGEM").AsString();
    const bool nota = origem == "M" || origem == "T" || origem == "A";
    if (t.State() == db::DataSetState::Insert) {
        RG_Origem->SetEnabled(true);
        LigaCampo(DBEdit20, b_Empresa, true);
        LigaCampo(DBEdit15, B_Especie, true);
        for (ui::WinControl* c : {static_cast<ui::WinControl*>(DBEdit1), static_cast<ui::WinControl*>(DBDateEdit2),
                                  static_cast<ui::WinControl*>(DBDateEdit3), static_cast<ui::WinControl*>(DBEdit7)})
            c->SetEnabled(true);
        LigaCampo(DBEdit4, b_indice, true);
        LigaCampo(DBEdit2, b_Fornecedor, true);
        TabSheet6->SetTabVisible(nota);
        Label32->SetVisible(nota);
    } else if (titulo_pagar_detalhe::Numero(RetornaConfig("APROVACAO_PAGAMENTO")) == 1) {
        const std::string situacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
        const bool aprovado = situacao == "A" || situacao == "V";
        if (!aprovado) {
            for (ui::WinControl* c : std::vector<ui::WinControl*>{RG_Origem, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit7,
                                                                  AdrockDBCalcEdit4, DBDateEdit4})
                c->SetEnabled(true);
            LigaCampo(DBEdit15, B_Especie, true);
            LigaCampo(DBEdit4, b_indice, true);
            LigaCampo(DBEdit2, b_Fornecedor, true);
            DBComboBox1->SetEnabled(true);
            DBComboBox1->SetColor(ui::clWindow);
            TabSheet6->SetTabVisible(nota);
            Label32->SetVisible(nota);
        } else if (origem != "P") {
            LigaCampo(DBEdit13, B_Local, false);
            RG_Origem->SetEnabled(false);
            LigaCampo(DBEdit15, B_Especie, false);
            for (ui::WinControl* c : std::vector<ui::WinControl*>{DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7,
                                                                  AdrockDBCalcEdit4, DBDateEdit4, DBComboBox1})
                c->SetEnabled(false);
            LigaCampo(DBEdit4, b_indice, false);
            LigaCampo(DBEdit2, b_Fornecedor, false);
            DBEdit1->SetEnabled(true);
            TabSheet6->SetTabVisible(true);
            edmObservacao->SetReadOnly(false);
            edmObservacaoPagEletronico->SetReadOnly(false);
            DBComboBox1->SetColor(ui::clMenu);
        } else {
            RG_Origem->SetEnabled(true);
            LigaCampo(DBEdit15, B_Especie, true);
            for (ui::WinControl* c : {static_cast<ui::WinControl*>(DBEdit1), static_cast<ui::WinControl*>(DBDateEdit2),
                                      static_cast<ui::WinControl*>(DBDateEdit3), static_cast<ui::WinControl*>(DBEdit7)})
                c->SetEnabled(true);
            LigaCampo(DBEdit4, b_indice, true);
            TabSheet6->SetTabVisible(false);
        }
        EmpresaPorReplicacao();
        if (aprovado) {
            const core::Variant direito =
                titulo_pagar_detalhe::Valor("SELECT ALTERAR_DISTRIBUICAO FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = USER", {});
            db::Query existe;
            titulo_pagar_detalhe::Abre(existe, "SELECT 1 FROM ORVEX_RH.FUNCIONARIO WHERE USERNAME = USER", {});
            if (!existe.IsEmpty()) {
                altera_distribuicao = titulo_pagar_detalhe::Numero(direito) != 0;
                for (ui::Control* c : std::vector<ui::Control*>{b_adiciona, b_modifica, b_exclui})
                    c->SetEnabled(altera_distribuicao);
            }
        }
    }
    if (!t.FieldByName("DATA_INTEGRACAO").AsString().empty() && titulo_pagar_detalhe::Numero(t.FieldByName("NUMERO_RECNO_DATAFLEX").Value()) != 0)
        RG_Origem->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
    const std::vector<ui::WinControl*> valores{DBEdit4,  dbMultaPerc, dbMoraPerc, DBEdit12,       DBEdit8,
                                               DBEdit9,  DBEdit16,    DBEdit10,   DBEdit11,       DBEdit14};
    if (AtivaOuDesativa) {
        EmpresaPorReplicacao();
        LigaCampo(DBEdit13, B_Local, true);
        RG_Origem->SetReadOnly(false);
        B_Novo->SetVisible(true);
        Novo1->SetEnabled(true);
        for (ui::Control* c : std::vector<ui::Control*>{b_parcela, b_adiciona, b_modifica, b_exclui}) c->SetEnabled(true);
        for (ui::MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(true);
        for (ui::WinControl* c : valores) c->SetEnabled(true);
        for (ui::Control* c : std::vector<ui::Control*>{b_indice, b_Banco, b_Matricula, dbEdtTaxaBoleto, DBEdit1})
            c->SetEnabled(true);
        edmObservacao->SetReadOnly(false);
        edmObservacaoPagEletronico->SetReadOnly(false);
        return;
    }
    LigaCampo(DBEdit13, B_Local, false);
    RG_Origem->SetReadOnly(true);
    b_parcela->SetEnabled(true);
    for (ui::Control* c : std::vector<ui::Control*>{b_adiciona, b_modifica, b_exclui}) c->SetEnabled(altera_distribuicao);
    Novo1->SetEnabled(false);
    for (ui::MenuItem* m : {Adiciona1, Modifica1, Exclui1}) m->SetEnabled(false);
    B_Novo->SetEnabled(false);
    for (ui::WinControl* c : valores) c->SetEnabled(false);
    for (ui::Control* c : std::vector<ui::Control*>{dbEdtTaxaBoleto, b_indice, b_Banco}) c->SetEnabled(false);
    const bool altera = F_Titulo_Pagar && !F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
                        titulo_pagar_detalhe::Numero(F_Titulo_Pagar->Q_BloqueiaAlteracaoTitulo->FieldByName("ALTERA_TITULO_PAGAR").Value()) != 0;
    EmpresaPorReplicacao();
    LigaCampo(DBEdit15, B_Especie, altera);
    LigaCampo(DBEdit2, b_Fornecedor, altera);
    for (ui::WinControl* c : std::vector<ui::WinControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4,
                                                          DBComboBox1, DBDateEdit4, DBEdit1})
        c->SetEnabled(altera);
    b_Matricula->SetEnabled(altera);
    DBComboBox1->SetColor(altera ? ui::clWindow : ui::clMenu);
    if (!altera) DBDateEdit1->SetEnabled(false);
    edmObservacao->SetReadOnly(!altera);
    edmObservacaoPagEletronico->SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe::RegraGrupo3() {
    if (RetornaConfig("CALCULO_FATURAMENTO").AsString() != "METODO_C") return;
    db::Query& t = Linha();
    const core::Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    const core::Variant recno = titulo_pagar_detalhe::Valor(
        "SELECT NUMERO_RECNO_DATAFLEX FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", chave}});
    if (!recno.AsString().empty()) {
        LigaCampo(DBEdit13, B_Local, true);
        LigaCampo(DBEdit2, b_Fornecedor, true);
        DBEdit2->SetColor(ui::clWindow);
    }
    if (!Editando()) return;
    const core::Variant situacao = titulo_pagar_detalhe::Valor(
        "SELECT SITUACAO_APROVACAO FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", chave}});
    const core::Variant vencimento = t.FieldByName("DATA_VENCIMENTO_ORIGINAL").Value();
    const double dias = vencimento.IsNull() ? 0.0
                                            : std::floor(vencimento.AsDateTime().Value()) -
                                                  std::floor(DataServidor().Value());
    const bool editando = t.State() == db::DataSetState::Edit;
    if (!recno.AsString().empty()) LigaCampo(DBEdit13, B_Local, true);
    else if (editando) LigaCampo(DBEdit13, B_Local, dias > 1);
    if (editando && ((F_Titulo_Pagar && F_Titulo_Pagar->titulo) || situacao.AsString() == "N"))
        LigaCampo(DBEdit13, B_Local, true);
}

void TF_Titulo_Pagar_Detalhe::RegraGrupo4() {
    if (DBEdit4->Enabled()) {
        const bool liquidado = !Linha().FieldByName("DATA_BAIXA").IsNull() ||
                               titulo_pagar_detalhe::Numero(titulo_pagar_detalhe::Valor("SELECT COUNT(*) FROM ORVEX_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                                            {{"K", Linha().FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}})) > 0;
        LigaCampo(DBEdit4, b_indice, !liquidado);
        DBEdit4->SetColor(liquidado ? ui::clBtnFace : ui::clWindow);
    }
    if (Linha().State() == db::DataSetState::Insert) {
        LigaCampo(DBEdit20, b_Empresa, true);
        DBEdit20->SetReadOnly(false);
    }
}

void TF_Titulo_Pagar_Detalhe::RegraGrupo5e6() {
    db::Query& t = Linha();
    if (t.State() == db::DataSetState::Edit && ListaVisivel()) {
        for (ui::WinControl* c : std::vector<ui::WinControl*>{DBEdit20, DBEdit15, DBEdit1, DBEdit2, DBDateEdit2,
                                                              DBDateEdit3, DBEdit4, DBEdit7, DBEdit11, RG_Origem,
                                                              AdrockDBCalcEdit4, DBDateEdit4})
            c->SetEnabled(false);
        for (ui::Control* c : std::vector<ui::Control*>{b_Empresa, B_Especie, b_Fornecedor, b_indice}) c->SetEnabled(false);
    }
    if (!v_nota_entrada_fechado && t.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull()) return;
    // Edits made read-only here are made writable again when the editor closes.
    for (ui::WinControl* c : CamposCabecalhoEDocumento())
        if (dynamic_cast<ui::CustomEdit*>(c) && !titulo_pagar_detalhe::SomenteLeitura(c) && !dynamic_cast<ui::CustomMemo*>(c))
            tornadosSomenteLeitura_.push_back(c);
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    b_modifica->SetEnabled(true);
    for (ui::Control* c : std::vector<ui::Control*>{b_adiciona, b_exclui, b_parcela}) c->SetEnabled(false);
    if (v_nota_entrada_fechado) {
        AdrockDBCalcEdit4->SetEnabled(false);
        DBComboBox1->SetEnabled(false);
    } else {
        edmObservacao->SetEnabled(true);
        edmObservacaoPagEletronico->SetEnabled(true);
    }
}

void TF_Titulo_Pagar_Detalhe::CoresCabecalho() {
    for (ui::WinControl* c : std::vector<ui::WinControl*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2,
                                                          DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
        c->SetColor(c->Enabled() ? ui::clWindow : ui::clBtnFace);
}

void TF_Titulo_Pagar_Detalhe::RegistraBloqueiosDoAbridor() {
    bloqueios_.clear();
    for (ui::Control* c : std::vector<ui::Control*>{RG_Origem, DBEdit2, b_Fornecedor, DBEdit7, B_Novo, b_parcela}) {
        const bool desabilitado = !c->Enabled(), oculto = !c->Visible(), leitura = titulo_pagar_detalhe::SomenteLeitura(c);
        if (desabilitado || oculto || leitura) bloqueios_.push_back({c, desabilitado, oculto, leitura});
    }
    if (!Novo1->Enabled()) bloqueios_.push_back({nullptr, true, false, false});
}

void TF_Titulo_Pagar_Detalhe::RespeitaBloqueiosDoAbridor() {
    for (const Bloqueio& b : bloqueios_) {
        if (!b.controle) {
            Novo1->SetEnabled(false);
            continue;
        }
        if (b.desabilitado) b.controle->SetEnabled(false);
        if (b.oculto) b.controle->SetVisible(false);
        if (b.somenteLeitura) titulo_pagar_detalhe::DefineSomenteLeitura(b.controle, true);
    }
}

void TF_Titulo_Pagar_Detalhe::HabilitaDataEmissao() {
    const bool habilita = F_Titulo_Pagar && MainTable && F_Titulo_Pagar->habilitarDataEmissao(*MainTable);
    DBDateEdit1->SetEnabled(habilita);
    DBDateEdit1->SetColor(habilita ? ui::clWindow : ui::clBtnFace);
}

// ---- show, save, close

void TF_Titulo_Pagar_Detalhe::FormShow(ui::Component* Sender) {
    if (F_Titulo_Pagar) MainTable = F_Titulo_Pagar->Q_TituloPagar;
    if (!MainTable) return;
    // Only the first show of a showing sees the opener's locks; a new title shows again.
    if (bloqueiosRegistrados_ == false) {
        RegistraBloqueiosDoAbridor();
        bloqueiosRegistrados_ = true;
    }
    DS_Titulo->SetDataSet(MainTable);
    db::Query& t = Linha();
    Label32->SetCaption(RetornaConfig("CALCULO_FATURAMENTO").AsString() == "METODO_C" ? "Movimento" : "Emissão");
    ui::WinControl* primeiro = RG_Origem->Enabled() ? static_cast<ui::WinControl*>(RG_Origem)
                               : DBEdit13->Enabled() ? static_cast<ui::WinControl*>(DBEdit13)
                               : DBEdit20->Enabled() ? static_cast<ui::WinControl*>(DBEdit20)
                                                     : static_cast<ui::WinControl*>(DBEdit15);
    FirstTabField = primeiro;
    LayoutAbaNotaEntrada();
    TF_DetailGrid2::FormShow(Sender);
    plano_contas_unificado = static_cast<int>(titulo_pagar_detalhe::Numero(RetornaConfig("plano_contas_unificado")));
    PageControl1->SetActivePage(TabSheet1);
    const std::string formato = t.FieldByName("VALOR").DisplayFormat();
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                          "DESCONTO_DIARIO"})
        t.FieldByName(c).SetDisplayFormat(formato);
    const std::string indice = t.FieldByName("CODIGO_INDICE").AsString();
    const bool terceira = !indice.empty() && indice != RetornaConfig("MOEDA_NACIONAL").AsString() &&
                          indice != RetornaConfig("MOEDA_ESTRANGEIRA1").AsString();
    Label45->SetVisible(terceira);
    DBText28->SetVisible(terceira);
    AjustaLegendaMoeda(!indice.empty() && indice != RetornaConfig("MOEDA_NACIONAL").AsString());
    ReabreNotaEntrada();
    if (Editando() && t.FieldByName("ORIGEM").AsString().empty()) t.FieldByName("ORIGEM").SetAsString("M");
    if (titulo_pagar_detalhe::Numero(titulo_pagar_detalhe::Valor("SELECT PEDIDO_CHEQUE FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                     {{"K", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}})) == 1)
        ui::MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", ui::MsgDlgType::mtInformation,
                       ui::mbOK);
    RegraGrupo1();
    gerou_parcela = 0;
    AtivaDesativaControle();
    RegraGrupo3();
    if (F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1) {
        t.FieldByName("CODIGO_EMPRESA").SetAsFloat(F_Titulo_Pagar->v_EmpresaDevolucao);
        t.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(F_Titulo_Pagar->v_ClienteDevolucao);
        t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
            .SetValue(titulo_pagar_detalhe::Valor("SELECT RAZAO_SOCIAL FROM ORVEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                            {{"F", F_Titulo_Pagar->v_ClienteDevolucao}}));
        t.FieldByName("VALOR").SetAsFloat(F_Titulo_Pagar->v_ValorDevolucao);
        t.FieldByName("DATA_EMISSAO").SetValue(core::Variant(DataServidor()));
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
        titulo_pagar_detalhe::Foca(DBEdit1);
    }
    RegraGrupo4();
    DefineLocalCobranca();
    Panel12->SetVisible(plano_contas_unificado == 1);
    RegrasOrigemAoMostrar();
    MostraFechamentoCambio();
    RegraGrupo5e6();
    habilita_origem_previsao();
    AbreAbasVinculos();
    ReabreCustos();
    ReabreOcorrencias();
    // The modality rows set the stored title's wallet value as it opens.
    ReabreModalidades();
    ReabreTotalModalidade();
    // After the rows: their wallet value reads the history through a filter.
    ReabreHistorico();
    if (t.FieldByName("ORIGEM").AsString() == "T") {
        B_Novo->SetVisible(false);
        B_Novo->SetEnabled(false);
        B_Grava->SetLeft(0);
        B_Sair->SetLeft(76);
        ToolButton1->SetLeft(152);
        b_parcela->SetLeft(160);
        Novo1->SetVisible(false);
        Novo1->SetEnabled(false);
        Novo1->SetShortCut(ui::ShortCut{});
    }
    if (t.FieldByName("ORIGEM").AsString() == "M") {
        LigaCampo(DBEdit20, b_Empresa, false);
        LigaCampo(DBEdit2, b_Fornecedor, false);
    }
    CoresCabecalho();
    HabilitaDataEmissao();
    RespeitaBloqueiosDoAbridor();
}

void TF_Titulo_Pagar_Detalhe::Grava() {
    TF_DetailGrid2::Grava();
    gravou = true;
}

void TF_Titulo_Pagar_Detalhe::Gravar(db::Query& Query) {
    try {
        if (Query.State() == db::DataSetState::Insert || Query.State() == db::DataSetState::Edit) Query.Post();
        Query.ApplyUpdates();
        Query.CommitUpdates();
        Query.Edit();
    } catch (...) {
        if (Query.State() != db::DataSetState::Insert && Query.State() != db::DataSetState::Edit) Query.Edit();
        throw;
    }
    gravou = true;
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    db::Query& t = Linha();
    if (t.FieldByName("NUMERO_TITULO").AsString().empty()) {
        ui::MessageDlg("Numero do Titulo Precisa Ser Preenchido !", ui::MsgDlgType::mtError, ui::mbOK);
        throw core::Abort();
    }
    if (t.FieldByName("CODIGO_ESPECIE").AsString().empty()) {
        ui::MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", ui::MsgDlgType::mtError,
                       ui::mbOK);
        throw core::Abort();
    }
    if (!Editando()) t.Edit();
    if (F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1) Gravar(t);
    else Grava();
    Close();
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(ui::Component* Sender) {
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!Editando()) Linha().Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled()) titulo_pagar_detalhe::Foca(RG_Origem);
    LigaCampo(DBEdit20, b_Empresa, true);
    DBEdit20->SetReadOnly(false);
    DBEdit20->SetColor(ui::clWindow);
    for (ui::WinControl* c : std::vector<ui::WinControl*>{AdrockDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                          edmObservacaoPagEletronico})
        c->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(ui::Component*) {
    if (DBEdit7->Text().empty()) {
        ui::MessageDlg("Valor deve ser digitado !", ui::MsgDlgType::mtError, ui::mbOK);
        titulo_pagar_detalhe::Foca(DBEdit7);
        return;
    }
    GeraCustoTituloPagar();
    db::Query& t = Linha();
    if (AtivaOuDesativa && t.FieldByName("DATA_BAIXA").IsNull() && Editando()) {
        if (F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1) Gravar(t);
        else Grava();
    }
    TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
    g.Edit1->SetText("1");
    g.Label7->SetCaption(core::text::FormatFloat("##,###,##0.00", titulo_pagar_detalhe::Numero(t.FieldByName("VALOR").Value())));
    g.cxDateEdit1->SetDate(t.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime());
    g.AdrockRadioGroup1->SetItemIndex(2);
    g.ShowModal();
    // the editor goes on with the last instalment stored, or with its own title
    const core::Variant chave = g.v_new_sequencial != 0 ? core::Variant(g.v_new_sequencial)
                                                        : t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    t.Close();
    if (F_Titulo_Pagar && !F_Titulo_Pagar->GetSQLPrincipal().empty())
        t.SQL().SetText(F_Titulo_Pagar->GetSQLPrincipal());
    t.ParamByName("empresa").SetValue(core::Variant(0));
    t.ParamByName("Usuario").SetAsString(RetornaUsuario());
    t.ParamByName("chave").SetValue(chave);
    for (const char* p : {"aberto", "liquidado", "vencido"}) t.ParamByName(p).SetAsString("S");
    t.Open();
    t.Edit();
    ReabreCustos();
    PageControl1->SetActivePage(TabSheet1);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
    gerou_parcela = 1;
}

void TF_Titulo_Pagar_Detalhe::RestauraSomenteLeitura() {
    for (ui::Control* c : tornadosSomenteLeitura_) titulo_pagar_detalhe::DefineSomenteLeitura(c, false);
    tornadosSomenteLeitura_.clear();
}

void TF_Titulo_Pagar_Detalhe::FechamentoPrazoMinimo() {
    db::Query& t = Linha();
    db::Query p;
    titulo_pagar_detalhe::Abre(p,
         "SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0), TRUNC(:DATA_VENCIMENTO) - TRUNC(:DATA_EMISSAO) DIAS\n"
         "  FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
         {{"DATA_VENCIMENTO", t.FieldByName("DATA_VENCIMENTO").Value()},
          {"DATA_EMISSAO", t.FieldByName("DATA_EMISSAO").Value()},
          {"EMPRESA", t.FieldByName("CODIGO_EMPRESA_LOCAL").Value()}});
    double minimo = p.IsEmpty() ? 0 : titulo_pagar_detalhe::Numero(p.Fields(0).Value());
    const double dias = p.IsEmpty() ? 0 : titulo_pagar_detalhe::Numero(p.Fields(1).Value());
    if (!TemAlteracoes()) return;
    const double porEmpenho = titulo_pagar_detalhe::Numero(titulo_pagar_detalhe::Valor(
        "SELECT NVL(MIN(E.DIAS_MINIMO_VENCIMENTO), -1) FROM ORVEX_FIN.CUSTO_TITULO_PAGAR C, ORVEX_FIN.PARAMETROS_EMPENHO E,\n"
        "       ORVEX_FIN.PARAMETROS P, ORVEX_FIN.TITULO_PAGAR T\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :K AND C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ID_PARAMETRO = E.ID_PARAMETRO AND C.CODIGO_EMPENHO = E.CODIGO_EMPENHO",
        {{"K", t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value()}}));
    if (porEmpenho >= 0) minimo = porEmpenho;
    if (minimo <= 0 || dias >= minimo) return;
    Q_Conversao->Close();
    Q_Conversao->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_Conversao->Open();
    if (!Q_Conversao->IsEmpty() || Editando()) return;
    ui::MessageDlg("O prazo de vencimento deve ser maior que " + core::text::FormatFloat("0", minimo) + " dias!",
                   ui::MsgDlgType::mtInformation, ui::mbOK);
    PageControl1->SetActivePage(TabSheet1);
    titulo_pagar_detalhe::Foca(DBDateEdit2);
    throw core::Abort();
}

void TF_Titulo_Pagar_Detalhe::FormClose(ui::Component*, ui::CloseAction& Action) {
    if (MainTable && MainTable->Active()) {
        try {
            Verifica_Rateio();
        } catch (const core::Abort&) {
            Action = ui::CloseAction::caNone;
            throw;
        }
    }
    const bool devolucao = F_Titulo_Pagar && F_Titulo_Pagar->utiliza_devolucao == 1;
    if (MainTable && !devolucao && !NO_Update && TemAlteracoes()) {
        switch (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::MsgDlgType::mtConfirmation,
                               ui::mbYes | ui::mbNo | ui::mbCancel)) {
            case ui::mrYes:
                Grava();
                break;
            case ui::mrNo:
                Cancela();
                break;
            default:
                Action = ui::CloseAction::caNone;
                throw core::Abort();
        }
    } else if (MainTable && devolucao && TemAlteracoes()) {
        if (ui::MessageDlg("Dados alterados. Deseja gravar o registro?", ui::MsgDlgType::mtConfirmation,
                           ui::mbYes | ui::mbNo) == ui::mrYes) {
            if (Editando()) MainTable->Post();
            MainTable->ApplyUpdates();
        }
    }
    if (AtivaOuDesativa && MainTable) {
        if (gerou_parcela == 1 && F_Titulo_Pagar) {
            TF_Titulo_Pagar& l = *F_Titulo_Pagar;
            l.Q_TituloPagar->Close();
            l.Q_TituloPagar->ParamByName("chave").SetValue(core::Variant(0));
            l.Combo_Empresa->SetKeyValue(core::Variant(0));
            l.CheckBox1->SetChecked(true);
            l.CheckBox2->SetChecked(false);
            l.CheckBox3->SetChecked(false);
            l.ComboBox1->SetItemIndex(0);
            l.ComboBox2->SetItemIndex(0);
            l.Word_Search->SetText("");
            l.B_Pesquisa->Click();
        }
        try {
            FechamentoPrazoMinimo();
        } catch (const core::Abort&) {
            Action = ui::CloseAction::caNone;
            throw;
        }
    }
    for (ui::WinControl* c : CamposCabecalhoEDocumento()) c->SetEnabled(true);
    for (ui::Control* c : std::vector<ui::Control*>{b_Empresa, B_Especie, b_Fornecedor, B_Local, B_Contrato,
                                                    b_Matricula, b_indice, b_Banco, btnFavorecido, DBDateEdit1})
        c->SetEnabled(true);
    RestauraSomenteLeitura();
    // The opener's locks and the contract tool bar hold for one showing only.
    bloqueiosRegistrados_ = false;
    for (const Bloqueio& b : bloqueios_) {
        if (!b.controle) continue;
        b.controle->SetEnabled(true);
        b.controle->SetVisible(true);
        if (b.somenteLeitura) titulo_pagar_detalhe::DefineSomenteLeitura(b.controle, false);
    }
    bloqueios_.clear();
    B_Novo->SetVisible(true);
    B_Novo->SetEnabled(true);
    Novo1->SetVisible(true);
    Novo1->SetEnabled(true);
    Novo1->SetShortCut(novoAtalho_);
    RG_Origem->SetReadOnly(false);
    RestauraLegendasMoeda();
    if (Editando()) MainTable->Cancel();
}

// ---- header fields

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const core::Variant& Empresa, ui::WinControl* Campo) {
    db::Query q;
    titulo_pagar_detalhe::Abre(q, "select * from ORVEX.empresas_permitidas where codigo_empresa = :codigo_empresa", {{"codigo_empresa", Empresa}});
    if (!q.IsEmpty()) return;
    titulo_pagar_detalhe::Foca(Campo);
    throw core::Exception("Empresa não permitida!");
}

void TF_Titulo_Pagar_Detalhe::DefineLocalCobranca() {
    if (!MainTable || Linha().FieldByName("ORIGEM").AsString() != "M") return;
    db::Query& t = Linha();
    db::Query q;
    titulo_pagar_detalhe::Abre(q,
         "select /*PRG #4044*/ p.codigo_empresa_local, e.razao_social from ORVEX_FIN.parametro_local_cobranca p,\n"
         "       ORVEX_FIS.empresa e where p.codigo_empresa_local = e.codigo_empresa\n"
         "   and p.codigo_empresa = :codigo_empresa and upper(p.usuario) = upper(USER)",
         {{"codigo_empresa", t.FieldByName("CODIGO_EMPRESA").Value()}});
    if (q.IsEmpty()) {
        // A title only looked at keeps its place locked.
        if (!Editando()) return;
        LigaCampo(DBEdit13, B_Local, true);
        DBEdit13->SetColor(ui::clWindow);
        return;
    }
    if (t.State() == db::DataSetState::Insert || titulo_pagar_detalhe::Numero(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value()) == 0) {
        t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(q.Fields(0).Value());
        t.FieldByName("RAZAO_SOCIAL_LOCAL").SetValue(q.Fields(1).Value());
    }
    LigaCampo(DBEdit13, B_Local, false);
    DBEdit13->SetColor(ui::clMenu);
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(ui::Component*) {
    if (DBEdit20->Text().empty() || !Editando()) return;
    db::Query& t = Linha();
    VerificaEmpresaPermitida(t.FieldByName("CODIGO_EMPRESA").Value(), DBEdit20);
    DefineLocalCobranca();
    t.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .SetValue(titulo_pagar_detalhe::Valor("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                        {{"E", t.FieldByName("CODIGO_EMPRESA").Value()}}));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(ui::Component*) {
    if (DBEdit13->Text().empty() || !Editando()) return;
    db::Query& t = Linha();
    VerificaEmpresaPermitida(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value(), DBEdit13);
    t.FieldByName("RAZAO_SOCIAL_LOCAL")
        .SetValue(titulo_pagar_detalhe::Valor("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                        {{"E", t.FieldByName("CODIGO_EMPRESA_LOCAL").Value()}}));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(ui::Component*) {
    if (!MainTable) return;
    db::Query& t = Linha();
    core::Variant descricao;
    if (!DBEdit15->Text().empty() && Editando())
        descricao = titulo_pagar_detalhe::Valor(
            "SELECT E.DESCRICAO FROM ORVEX_FIN.ESPECIE_TITULO E WHERE E.CODIGO_ESPECIE = :ESPECIE\n"
            "   AND EXISTS (SELECT 1 FROM ORVEX_FIN.ESPECIE_TITULO_USUARIO U\n"
            "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)",
            {{"ESPECIE", t.FieldByName("CODIGO_ESPECIE").Value()}, {"USUARIO", titulo_pagar_detalhe::UsuarioSessao()}});
    if (descricao.AsString().empty()) {
        if (!Editando() && !DBEdit15->Text().empty()) return;
        ui::MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!",
                       ui::MsgDlgType::mtInformation, ui::mbOK);
        DBEdit15->SetText("");
        if (Editando()) {
            t.FieldByName("CODIGO_ESPECIE").Clear();
            t.FieldByName("DESCRICAO_ESPECIE_TITULO").Clear();
        }
        throw core::Abort();
    }
    t.FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(ui::Component*) {
    if (!Editando()) return;
    db::Field& numero = Linha().FieldByName("NUMERO_TITULO");
    const std::string normalizado = NormalizaNumeroTitulo(numero.AsString());
    if (normalizado != numero.AsString()) numero.SetAsString(normalizado);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(ui::Component*) {
    if (DBEdit2->Text().empty() || !Editando()) return;
    db::Query& t = Linha();
    db::Query q;
    titulo_pagar_detalhe::Abre(q,
         "select codigo_fornecedor, razao_social, cgc, ORVEX_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao,\n"
         "       tipo_pessoa, id_entidade from ORVEX_MAT.fornecedor\n"
         " where codigo_fornecedor = :codigo_fornecedor and situacao = 'A'",
         {{"codigo_fornecedor", t.FieldByName("CODIGO_FORNECEDOR").Value()}});
    if (q.IsEmpty()) {
        t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();
        return;
    }
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(q.FieldByName("RAZAO_SOCIAL").Value());
    t.FieldByName("CGC_FORNECEDOR").SetValue(q.FieldByName("CGC").Value());
    t.FieldByName("TIPO_PESSOA_FORNECEDOR").SetValue(q.FieldByName("TIPO_PESSOA").Value());
    if (!q.FieldByName("ID_ENTIDADE").IsNull() && EntidadeAtiva(q.FieldByName("ID_ENTIDADE").AsFloat()) == 0)
        titulo_pagar_detalhe::Aviso("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
              ui::MsgDlgType::mtError);
    if (q.FieldByName("SITUACAO").AsString() == "B") {
        if (ui::Application* app = GetApplication())
            app->MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado", "Fornecedor bloqueado",
                            ui::MB_ICONWARNING);
        titulo_pagar_detalhe::Foca(DBEdit2);
        throw core::Abort();
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(ui::Component*) {
    if (RG_Origem->Value() != "T" || DBEdit18->Text().empty() || !MainTable) return;
    const core::Variant existe = titulo_pagar_detalhe::Valor(
        "SELECT COUNT(*) FROM ORVEX_FIN.contrato C, ORVEX_FIN.tipo_contrato T\n"
        " WHERE T.id_tipo_contrato = C.id_tipo_contrato AND T.tipo IN ('FO','DP','CG')\n"
        "   AND C.id_contrato = :p_id_contrato AND NVL(C.codigo_fornecedor, :p_fornecedor) = :p_fornecedor",
        {{"p_id_contrato", Linha().FieldByName("ID_CONTRATO").Value()},
         {"p_fornecedor", Linha().FieldByName("CODIGO_FORNECEDOR").Value()}});
    if (titulo_pagar_detalhe::Numero(existe) > 0) return;
    ui::MessageDlg("Este contrato não pertence a este fornecedor !", ui::MsgDlgType::mtWarning, ui::mbOK);
    titulo_pagar_detalhe::Foca(DBEdit18);
    throw core::Abort();
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(ui::Component*) {
    if (DBEdit10->Text().empty() || !Editando()) return;
    Linha().FieldByName("NOME_BANCO").SetValue(titulo_pagar_detalhe::Valor("SELECT NOME FROM ORVEX_FIN.BANCO WHERE CODIGO_BANCO = :B",
                                                     {{"B", Linha().FieldByName("CODIGO_BANCO").Value()}}));
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(ui::Component*) {
    if (!MainTable || !DBDateEdit3->CanFocus() || !Linha().FieldByName("DATA_VENCIMENTO").IsNull()) return;
    if (DBDateEdit2->Text() == "  /  /    " || Linha().FieldByName("DATA_VENCIMENTO_ORIGINAL").IsNull()) return;
    Linha().FieldByName("DATA_VENCIMENTO").SetValue(Linha().FieldByName("DATA_VENCIMENTO_ORIGINAL").Value());
}

namespace titulo_pagar_detalhe {

// The discount date may not come after the due date: it is cleared instead.
void ConfereDataDesconto(db::Query& t, ui::WinControl* campoDesconto) {
    const db::Field& vencimento = t.FieldByName("DATA_VENCIMENTO");
    db::Field& desconto = t.FieldByName("DATA_DESCONTO");
    if (vencimento.IsNull() || desconto.IsNull()) return;
    if (vencimento.AsDateTime().Value() >= desconto.AsDateTime().Value()) return;
    ui::MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
                   ui::MsgDlgType::mtInformation, ui::mbOK);
    desconto.Clear();
    Foca(campoDesconto);
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(ui::Component*) {
    if (!MainTable) return;
    if (Linha().FieldByName("DATA_VENCIMENTO").IsNull()) {
        ui::MessageDlg("Atenção! Informe a data de vencimento! ", ui::MsgDlgType::mtInformation, ui::mbOK);
        titulo_pagar_detalhe::Foca(DBDateEdit3);
        throw core::Abort();
    }
    if (!DBDateEdit4->Text().empty()) titulo_pagar_detalhe::ConfereDataDesconto(Linha(), DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(ui::Component*) {
    if (!MainTable || titulo_pagar_detalhe::Numero(Linha().FieldByName("CODIGO_FAVORECIDO").Value()) == 0) return;
    db::Query& t = Linha();
    db::Query q;
    titulo_pagar_detalhe::Abre(q,
         "SELECT F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA,\n"
         "       CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO\n"
         "  FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE CCE, ORVEX_MAT.FORNECEDOR F, ORVEX_MAT.FORNECEDOR F2, ORVEX_FIN.BANCO B\n"
         " WHERE CCE.CODIGO_BANCO = B.CODIGO_BANCO AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE\n"
         "   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = :FORNECEDOR\n"
         "   AND F.CODIGO_FORNECEDOR = :FAVORECIDO",
         {{"FORNECEDOR", t.FieldByName("CODIGO_FORNECEDOR").Value()},
          {"FAVORECIDO", t.FieldByName("CODIGO_FAVORECIDO").Value()}});
    if (q.IsEmpty()) {
        for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            t.FieldByName(c).Clear();
        titulo_pagar_detalhe::Aviso("Favorecido inválido, ou não ativo no Sistema!", ui::MsgDlgType::mtWarning);
    }
    auto texto = [&q](const char* c) { return q.FieldByName(c).AsString(); };
    t.FieldByName("RAZAO_FAVORECIDO").SetAsString(texto("RAZAO_SOCIAL"));
    t.FieldByName("CGC_FAVORECIDO").SetAsString(texto("CGC"));
    t.FieldByName("BANCO_FAV").SetAsString(texto("CODIGO_BANCO") + "-" + texto("NOME_BANCO"));
    t.FieldByName("CODIGO_AGENCIA_FAV").SetAsString(texto("AGENCIA") + "-" + texto("DIGITO_AGENCIA"));
    t.FieldByName("CONTA_CORRENTE_FAV").SetAsString(texto("CONTA") + "-" + texto("DIGITO_CONTA"));
    t.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(q.FieldByName("CODIGO_BANCO").Value());
    t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetValue(q.FieldByName("TIPO_PESSOA_FAVORECIDO").Value());
    t.FieldByName("CONTA_FAVORECIDO_CCE").SetAsString(texto("CONTA"));
    t.FieldByName("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(texto("DIGITO_CONTA"));
    t.FieldByName("AGENCIA_FAVORECIDO_CCE").SetAsString(texto("AGENCIA"));
    t.FieldByName("DIGITO_AGENCIA_CCE").SetAsString(texto("DIGITO_AGENCIA"));
    MascaraFavorecido(texto("TIPO_PESSOA_FAVORECIDO"));
}

void TF_Titulo_Pagar_Detalhe::MascaraFavorecido(const std::string& TipoPessoa) {
    lblCNPJ->SetCaption(TipoPessoa == "J" ? "CNPJ" : "CPF");
    const core::Variant mascara =
        titulo_pagar_detalhe::Valor("SELECT DECODE(:TIPO_ENTIDADE, 'J', MASCARA_CNPJ, 'F', MASCARA_CPF) FROM ORVEX.CONFIG_ORVEX",
              {{"TIPO_ENTIDADE", core::Variant(TipoPessoa)}});
    if (MainTable) Linha().FieldByName("CGC_FAVORECIDO").SetEditMask(mascara.IsNull() ? "" : mascara.AsString());
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(ui::Component*) {
    if (PageControl1->ActivePage() == TabSheet2 && MainTable) GeraCustoTituloPagar();
    desabilita_origem_avulso();
    if (PageControl1->ActivePage() == TabSheet3 && MainTable) {
        db::Query& t = Linha();
        const std::string indice = t.FieldByName("CODIGO_INDICE").AsString();
        AjustaLegendaMoeda(!indice.empty() && indice != RetornaConfig("MOEDA_NACIONAL").AsString());
        if (Editando() && titulo_pagar_detalhe::Numero(t.FieldByName("VALOR_ABERTO").Value()) == 0) t.FieldByName("COTACAO_HOJE").SetAsFloat(0);
    }
    if (PageControl1->ActivePage() == tbFavorecido && MainTable)
        MascaraFavorecido(Linha().FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").AsString());
}

// ---- values

double TF_Titulo_Pagar_Detalhe::CalculaValorDevidoHoje() {
    const db::Query& t = Linha();
    auto n = [&t](const char* c) { return titulo_pagar_detalhe::Numero(t.FieldByName(c).Value()); };
    auto data = [&t](const char* c) -> std::optional<double> {
        const db::Field& f = t.FieldByName(c);
        if (f.IsNull()) return std::nullopt;
        return f.AsDateTime().Value();
    };
    TValoresTitulo v;
    v.liquidado = !t.FieldByName("DATA_BAIXA").IsNull();
    v.valor = n("VALOR");
    v.abatimento = n("ABATIMENTO");
    v.multa = n("MULTA");
    v.moraDiaria = n("MORA_DIARIA");
    v.valorJuros = n("VALOR_JUROS");
    v.desconto = n("DESCONTO");
    v.descontoDiario = n("DESCONTO_DIARIO");
    v.taxaBoleto = n("TAXA_BOLETO");
    v.descontoPercentual = t.FieldByName("DESC_TIPO_DESCONTO").AsString() == "%";
    v.vencimentoOriginal = data("DATA_VENCIMENTO_ORIGINAL");
    v.dataDesconto = data("DATA_DESCONTO");
    return ValorDevidoHoje(v, core::Clock::Today().Value());
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    if (!MainTable) return;
    db::Query& t = Linha();
    Q_ValorAtualizado->Close();
    Q_ValorAtualizado->ParamByName("sequencial_titulo_pagar").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    Q_ValorAtualizado->Open();
    if (!Editando()) return;
    t.FieldByName("VALOR_ATUALIZADO")
        .SetAsFloat(Q_ValorAtualizado->IsEmpty() ? 0.0 : titulo_pagar_detalhe::Numero(Q_ValorAtualizado->Fields(0).Value()));
    t.FieldByName("VALOR_LIQUIDO").SetAsFloat(CalculaValorDevidoHoje());
}

double TF_Titulo_Pagar_Detalhe::CotacaoIndiceHoje(const core::Variant& Indice) {
    return titulo_pagar_detalhe::Numero(titulo_pagar_detalhe::Valor("SELECT ORVEX_FIN.VALOR_INDICE(:INDICE, :DATA) FROM DUAL",
                        {{"INDICE", Indice}, {"DATA", core::Variant(DataServidor().DateOf())}}));
}

void TF_Titulo_Pagar_Detalhe::MostraFechamentoCambio() {
    bool visivel = pnlFechamentoCambio->Visible();
    try {
        const core::Variant nacional = titulo_pagar_detalhe::Valor("SELECT moeda_nacional FROM ORVEX.config_orvex", {});
        db::Query existe;
        titulo_pagar_detalhe::Abre(existe, "SELECT 1 FROM ORVEX.config_orvex", {});
        if (!existe.IsEmpty())
            visivel = MainTable && !Linha().IsEmpty() &&
                      Linha().FieldByName("CODIGO_INDICE").AsString() != nacional.AsString();
    } catch (const core::Exception&) {
        visivel = false;
    }
    pnlFechamentoCambio->SetVisible(visivel);
    if (visivel || !MainTable || Linha().IsEmpty()) return;
    db::Query& t = Linha();
    if (!Editando()) t.Edit();
    // Values already cleared are left alone, so an unchanged title closes without a question.
    if (!t.FieldByName("DATA_FECHAMENTO_CAMBIO").IsNull()) t.FieldByName("DATA_FECHAMENTO_CAMBIO").Clear();
    if (t.FieldByName("VALOR_FECHAMENTO_CAMBIO").IsNull() || t.FieldByName("VALOR_FECHAMENTO_CAMBIO").AsFloat() != 0)
        t.FieldByName("VALOR_FECHAMENTO_CAMBIO").SetAsFloat(0);
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(ui::Component*) {
    if (!MainTable) return;
    db::Query& t = Linha();
    if (Editando() && titulo_pagar_detalhe::Numero(t.FieldByName("JUROS_MULTA").Value()) > 0)
        t.FieldByName("MULTA").SetAsFloat(titulo_pagar_detalhe::Numero(t.FieldByName("VALOR").Value()) * titulo_pagar_detalhe::Numero(t.FieldByName("JUROS_MULTA").Value()) / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(ui::Component*) {
    if (!MainTable) return;
    titulo_pagar_detalhe::ConfereDataDesconto(Linha(), DBDateEdit4);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(ui::Component*) {
    if (!Editando()) return;
    db::Query& t = Linha();
    if (titulo_pagar_detalhe::Numero(t.FieldByName("JUROS_MORA").Value()) > 0)
        t.FieldByName("MORA_DIARIA").SetAsFloat(titulo_pagar_detalhe::Numero(t.FieldByName("VALOR").Value()) * titulo_pagar_detalhe::Numero(t.FieldByName("JUROS_MORA").Value()) / 100);
    if (titulo_pagar_detalhe::Numero(t.FieldByName("MORA_DIARIA").Value()) != 0 && titulo_pagar_detalhe::Numero(t.FieldByName("VALOR_JUROS").Value()) != 0)
        t.FieldByName("VALOR_JUROS").SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(ui::Component*) {
    if (Editando()) {
        db::Query& t = Linha();
        if (titulo_pagar_detalhe::Numero(t.FieldByName("VALOR_JUROS").Value()) != 0 && titulo_pagar_detalhe::Numero(t.FieldByName("MORA_DIARIA").Value()) != 0) {
            t.FieldByName("MORA_DIARIA").SetAsFloat(0);
            t.FieldByName("JUROS_MORA").SetAsFloat(0);
        }
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(ui::Component*) {
    if (Editando()) {
        db::Query& t = Linha();
        if (titulo_pagar_detalhe::Numero(t.FieldByName("DESCONTO_DIARIO").Value()) > 0 && titulo_pagar_detalhe::Numero(t.FieldByName("DESCONTO").Value()) > 0) {
            t.FieldByName("DESCONTO").SetAsFloat(0);
            t.FieldByName("DATA_DESCONTO").Clear();
        }
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(ui::Component*) {
    if (Editando()) {
        db::Query& t = Linha();
        if (titulo_pagar_detalhe::Numero(t.FieldByName("DESCONTO").Value()) != 0) {
            DBDateEdit4->SetEnabled(true);
            DBComboBox1->SetEnabled(true);
            DBComboBox1->SetColor(ui::clWindow);
            titulo_pagar_detalhe::Foca(DBComboBox1);
            if (titulo_pagar_detalhe::Numero(t.FieldByName("DESCONTO_DIARIO").Value()) != 0) t.FieldByName("DESCONTO_DIARIO").SetAsFloat(0);
        } else {
            t.FieldByName("DATA_DESCONTO").Clear();
            DBDateEdit4->SetEnabled(false);
            DBComboBox1->SetEnabled(false);
            DBComboBox1->SetColor(ui::clMenu);
            titulo_pagar_detalhe::Foca(DBEdit16);
        }
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(ui::Component*) {
    if (Editando()) {
        db::Query& t = Linha();
        if (titulo_pagar_detalhe::Numero(t.FieldByName("DESCONTO").Value()) != 0) {
            DBDateEdit4->SetEnabled(true);
            titulo_pagar_detalhe::Foca(DBDateEdit4);
            if (titulo_pagar_detalhe::Numero(t.FieldByName("DESCONTO_DIARIO").Value()) != 0) t.FieldByName("DESCONTO_DIARIO").SetAsFloat(0);
        } else {
            t.FieldByName("DATA_DESCONTO").Clear();
            DBDateEdit4->SetEnabled(false);
            titulo_pagar_detalhe::Foca(DBEdit16);
        }
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(ui::Component*) {
    if (Editando() && titulo_pagar_detalhe::Numero(Linha().FieldByName("TAXA_BOLETO").Value()) != 0) Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(ui::Component*) {
    if (!MainTable) return;
    db::Query& t = Linha();
    if (Editando()) {
        if (!DBEdit4->Text().empty()) {
            t.FieldByName("DESCRICAO_INDICE")
                .SetValue(titulo_pagar_detalhe::Valor("SELECT DESCRICAO FROM ORVEX_FIN.INDICE WHERE CODIGO_INDICE = :I",
                                {{"I", t.FieldByName("CODIGO_INDICE").Value()}}));
        } else {
            ui::MessageDlg("Moeda Inválida", ui::MsgDlgType::mtWarning, ui::mbOK);
            titulo_pagar_detalhe::Foca(DBEdit4);
        }
        const std::string formato = t.FieldByName("VALOR").DisplayFormat();
        for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) t.FieldByName(c).SetDisplayFormat(formato);
    }
    const std::string indice = t.FieldByName("CODIGO_INDICE").AsString();
    const bool terceira = !indice.empty() && indice != RetornaConfig("MOEDA_NACIONAL").AsString() &&
                          indice != RetornaConfig("MOEDA_ESTRANGEIRA1").AsString();
    if (terceira && Editando())
        t.FieldByName("COTACAO_DIA")
            .SetValue(titulo_pagar_detalhe::Valor("SELECT /*PRG #4044*/ TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' || "
                            "TO_CHAR(ORVEX_FIN.valor_indice(:codigo_indice,TRUNC(SYSDATE)),'FM9990D000') Cotacao_Dia From dual",
                            {{"codigo_indice", t.FieldByName("CODIGO_INDICE").Value()}}));
    Label45->SetVisible(terceira);
    DBText28->SetVisible(terceira);
    AjustaLegendaMoeda(!indice.empty() && indice != RetornaConfig("MOEDA_NACIONAL").AsString());
    MostraFechamentoCambio();
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(ui::Component* Sender) {
    if (!MainTable) return;
    GeraCustoTituloPagar();
    dbMultaPercExit(Sender);
    dbMoraPercExit(Sender);
    db::Query& t = Linha();
    if (t.State() != db::DataSetState::Insert) return;
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName("ORIGEM").SetAsString(RG_Origem->Value());
    Q_Cotacao->ParamByName("VALOR").SetValue(t.FieldByName("VALOR_CAMBIO").Value());
    Q_Cotacao->ParamByName("HOJE").SetValue(t.FieldByName("DATA_EMISSAO").Value());
    Q_Cotacao->ParamByName("CODIGO_INDICE").SetValue(t.FieldByName("CODIGO_INDICE").Value());
    Q_Cotacao->Open();
    const double fator = CotacaoIndiceHoje(t.FieldByName("CODIGO_INDICE").Value());
    const double valor = titulo_pagar_detalhe::Numero(t.FieldByName("VALOR").Value());
    const bool nacional = titulo_pagar_detalhe::Numero(t.FieldByName("CODIGO_INDICE").Value()) == 1;
    t.FieldByName("VALOR_TOTAL").SetAsFloat(nacional ? valor * fator : valor);
    t.FieldByName("VALOR_TITULO").SetAsFloat(nacional ? valor : valor * fator);
    t.FieldByName("VALOR_ATUALIZADO").SetAsFloat(valor * fator);
    t.FieldByName("VALOR_ABERTO").SetAsFloat(valor);
    t.FieldByName("VALOR_CAMBIO").SetValue(Q_Cotacao->FieldByName("VALOR_CAMBIO").Value());
    t.FieldByName("COTACAO_HOJE").SetValue(Q_Cotacao->FieldByName("COTACAO_HOJE").Value());
}

void TF_Titulo_Pagar_Detalhe::ValorExit(ui::Component* Sender) { DBEdit7Exit(Sender); }
