#include "purchase/orders/ReclassificacaoPesagens.h"

#include <memory>

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/GridView.h"
#include "purchase/orders/ConsultaOrdem.h"
#include "purchase/orders/LoteAbateQuantidadeMortos.h"
#include "purchase/orders/LoteAbateQuantidadeMortos.form.h"
#include "purchase/orders/DetalheOrdem.h"
#include "purchase/orders/ReclassificacaoPesagens.form.h"

namespace tx = core::text;

std::string RecusaMortos(const EntradaMortos& e) {
    if (e.tipificacaoMortos == 0)
        return "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! "
               "Verifique!";
    if (e.tipificacaoSequestro == 0)
        return "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra "
               "Gado! Verifique!";
    if (e.qtdeSequestro != e.pesadasSequestro)
        return "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para "
               "este Lote! Verifique!";
    if (e.qtdeViagem != e.pesadasViagem)
        return "\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este "
               "Lote! Verifique!";
    if (e.qtdeRecebida < e.qtdePesadas)
        return "\"Operação não permitida! Quantidade de animais Pesadas(" + tx::FormatFloat("0", e.qtdePesadas) +
               ") ultrapassou a quantidade Recebida(" + tx::FormatFloat("0", e.qtdeRecebida) + ")!";
    return "";
}

namespace {

bool Editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

}  // namespace

// ---- the dead count

TF_LoteAbateQuantidadeMortos* F_LoteAbateQuantidadeMortos = nullptr;

const ui::HandlerTable& TF_LoteAbateQuantidadeMortos::Handlers() {
    return forms::LoteAbateQuantidadeMortosHandlers<TF_LoteAbateQuantidadeMortos>(nullptr);
}

TF_LoteAbateQuantidadeMortos::TF_LoteAbateQuantidadeMortos(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadLoteAbateQuantidadeMortos(*this, &Handlers());
    Q_MainTable = forms::LoteAbateQuantidadeMortosMembers::MainTable;
    FirstTabField = DBEdit9;
}

TF_LoteAbateQuantidadeMortos::~TF_LoteAbateQuantidadeMortos() {
    if (F_LoteAbateQuantidadeMortos == this) F_LoteAbateQuantidadeMortos = nullptr;
}

void TF_LoteAbateQuantidadeMortos::AbreLote(const core::Variant& idLoteAbate) {
    Q_MainTable->Close();
    Q_MainTable->ParamByName("ID_LOTE_ABATE").SetValue(idLoteAbate);
    Q_MainTable->Open();
    Q_MainTable->Edit();
}

void TF_LoteAbateQuantidadeMortos::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    vConfirmado = false;
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
}

void TF_LoteAbateQuantidadeMortos::MainTableAfterOpen(db::DataSet& d) {
    for (const char* campo : {"PESO_MORTOS_VIAGEM", "PESO_MORTOS_SEQUESTRO", "PESO_TOTAL_MORTOS"})
        d.FieldByName(campo).SetDisplayFormat("##,###,##0.00");
}

void TF_LoteAbateQuantidadeMortos::DBEdit9Exit(ui::Component*) {
    db::Query& d = *Q_MainTable;
    if (!Editando(d)) return;
    d.FieldByName("TOTAL_MORTOS")
        .SetAsFloat(d.FieldByName("QTDE_MORTOS_VIAGEM").AsFloat() + d.FieldByName("QTDE_MORTOS_SEQUESTRO").AsFloat());
}

void TF_LoteAbateQuantidadeMortos::B_GravaClick(ui::Component* Sender) {
    // The typed count reaches the row before it is saved.
    if (ActiveControl() && ActiveControl()->OnExit) ActiveControl()->OnExit(ActiveControl());
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_LoteAbateQuantidadeMortos::B_SairClick(ui::Component* Sender) {
    TF_DetailGrid5::B_SairClick(Sender);
    SetActiveControl(nullptr);
}

void TF_LoteAbateQuantidadeMortos::MainTableBeforePost(db::DataSet& d) {
    vConfirmado = true;
    Q_ValidaDados->Close();
    Q_ValidaDados->ParamByName("ID_LOTE_ABATE").SetValue(d.FieldByName("ID_LOTE_ABATE").Value());
    Q_ValidaDados->ParamByName("CODIGO_EMPRESA").SetValue(d.FieldByName("CODIGO_EMPRESA").Value());
    Q_ValidaDados->Open();
    EntradaMortos e;
    if (!Q_ValidaDados->IsEmpty()) {
        e.tipificacaoMortos = Q_ValidaDados->FieldByName("TIPIFICACAO_MORTOS").AsFloat();
        e.tipificacaoSequestro = Q_ValidaDados->FieldByName("TIPIFICACAO_SEQUESTRO").AsFloat();
        e.pesadasViagem = Q_ValidaDados->FieldByName("PESADAS_VIAGEM").AsFloat();
        e.pesadasSequestro = Q_ValidaDados->FieldByName("PESADAS_SEQUESTRO").AsFloat();
        e.qtdeRecebida = Q_ValidaDados->FieldByName("QTDE_RECEBIDA").AsFloat();
    }
    e.qtdeViagem = d.FieldByName("QTDE_MORTOS_VIAGEM").AsFloat();
    e.qtdeSequestro = d.FieldByName("QTDE_MORTOS_SEQUESTRO").AsFloat();
    e.qtdePesadas = d.FieldByName("QTDE_PESADAS").AsFloat();
    const std::string recusa = RecusaMortos(e);
    if (recusa.empty()) return;
    Aviso(recusa);
    vConfirmado = false;
    throw core::Abort();
}

// ---- the reclassification

const ui::HandlerTable& TF_ReclassificacaoPesagens::Handlers() {
    return forms::ReclassificacaoPesagensHandlers<TF_ReclassificacaoPesagens>(nullptr);
}

TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadReclassificacaoPesagens(*this, &Handlers());
}

void TF_ReclassificacaoPesagens::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    ConfiguraBandaB();
    AbrePesagens();
}

void TF_ReclassificacaoPesagens::ConfiguraBandaB() {
    bandaB = PrimeiroValor("SELECT NVL(UTILIZA_DESCLASSIFICACAO_BANDA, 0) FROM ORVEX_PEC.PARAMETROS "
                           "WHERE CODIGO_EMPRESA = :E",
                           {{"E", RetornaEmpresa()}})
                 .AsInteger() == 1;
    for (const char* campo : {"TIPIFICACAO_B", "QUALIDADE_B"})
        CXG_PesagensDBTV->GetColumnByFieldName(campo)->SetVisible(bandaB);
}

void TF_ReclassificacaoPesagens::AbrePesagens() {
    // The focused lot of the order window this one was opened from.
    if (auto* detalhe = dynamic_cast<DetalheOrdem*>(Owner()); detalhe && !detalhe->LotesAbate().IsEmpty())
        idLoteAbate = detalhe->LotesAbate().FieldByName("ID_LOTE_ABATE").Value();
    Q_Pesagens->Close();
    Q_Pesagens->ParamByName("ID_LOTE_ABATE").SetValue(idLoteAbate);
    Q_Pesagens->Open();
    // The lists the species, typification, quality and class columns show their keys by.
    for (db::Query* q : {Q_ListaEspecie, Q_ListaTipificacao, Q_ListaQualidade, Q_ListaClassificacao}) {
        q->Close();
        if (q->GetParams().FindParam("CODIGO_EMPRESA"))
            q->ParamByName("CODIGO_EMPRESA").SetValue(Q_Pesagens->IsEmpty() ? RetornaEmpresa()
                                                                           : Q_Pesagens->FieldByName("CODIGO_EMPRESA").Value());
        q->Open();
    }
    if (!Q_Pesagens->IsEmpty()) Q_Pesagens->Edit();
}

void TF_ReclassificacaoPesagens::Q_PesagensAfterOpen(db::DataSet& d) {
    btnEncerrarLote->SetEnabled(!d.IsEmpty() && d.FieldByName("DATA_ENCERRAMENTO").IsNull());
    for (const char* campo : {"PESO_A", "PESO_B", "PESO_TOTAL"}) d.FieldByName(campo).SetDisplayFormat("##,###,##0.00");
}

void TF_ReclassificacaoPesagens::Obrigatorio(ui::Component* coluna, const core::Variant& valor, const char* texto,
                                             std::string& ErrorText, bool& Error) {
    if (!valor.IsNull() && !valor.AsString().empty()) return;
    Error = true;
    ErrorText = texto;
    CXG_PesagensDBTV->SetFocusedColumn(dynamic_cast<ui::cxGridDBColumn*>(coluna));
}

void TF_ReclassificacaoPesagens::CXG_PesagensDBTVEspeciePropertiesValidate(ui::Component* Sender,
                                                                          core::Variant& DisplayValue,
                                                                          std::string& ErrorText, bool& Error) {
    Obrigatorio(Sender, DisplayValue, "Espécie é um campo obrigatório. Por favor, verifique!", ErrorText, Error);
}

void TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_APropertiesValidate(ui::Component* Sender,
                                                                                core::Variant& DisplayValue,
                                                                                std::string& ErrorText, bool& Error) {
    Obrigatorio(Sender, DisplayValue, "Tipificação é um campo obrigatório. Por favor, verifique!", ErrorText, Error);
}

void TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_APropertiesValidate(ui::Component* Sender,
                                                                              core::Variant& DisplayValue,
                                                                              std::string& ErrorText, bool& Error) {
    Obrigatorio(Sender, DisplayValue, "Qualidade é um campo obrigatório. Por favor, verifique!", ErrorText, Error);
}

void TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_BPropertiesValidate(ui::Component* Sender,
                                                                                core::Variant& DisplayValue,
                                                                                std::string& ErrorText, bool& Error) {
    if (bandaB)
        Obrigatorio(Sender, DisplayValue, "Tipificação é campo obrigatório. Por favor, verifique!", ErrorText, Error);
}

void TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_BPropertiesValidate(ui::Component* Sender,
                                                                              core::Variant& DisplayValue,
                                                                              std::string& ErrorText, bool& Error) {
    if (bandaB)
        Obrigatorio(Sender, DisplayValue, "Qualidade é um campo obrigatório. Por favor, verifique!", ErrorText, Error);
}

void TF_ReclassificacaoPesagens::CXG_PesagensDBTVClassificacaoPropertiesValidate(ui::Component* Sender,
                                                                                core::Variant& DisplayValue,
                                                                                std::string& ErrorText, bool& Error) {
    Obrigatorio(Sender, DisplayValue, "Classificação da Pesagem é um campo obrigatório. Por favor, verifique!",
                ErrorText, Error);
}

void TF_ReclassificacaoPesagens::B_ConfirmaClick(ui::Component*) { ConfirmaReclassificacao(); }

void TF_ReclassificacaoPesagens::ConfirmaReclassificacao() {
    db::Query& p = *Q_Pesagens;
    if (!p.Active() || p.IsEmpty()) return;
    if (Editando(p)) p.Post();
    db::Database& base = p.GetDatabase();
    p.DisableControls();
    // Every weighing or none: a weighing without a class leaves the lot as it was.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        for (p.First(); !p.Eof(); p.Next()) {
            Q_ClassifPesagem->Close();
            Q_ClassifPesagem->ParamByName("ID_ESPECIE_GADO").SetValue(p.FieldByName("ESPECIE_A").Value());
            Q_ClassifPesagem->ParamByName("CODIGO_EMPRESA").SetValue(p.FieldByName("CODIGO_EMPRESA").Value());
            Q_ClassifPesagem->ParamByName("PESO").SetValue(p.FieldByName("PESO_TOTAL").Value());
            Q_ClassifPesagem->Open();
            if (Q_ClassifPesagem->IsEmpty())
                // The species as typed, not as it was read.
                throw core::Exception("Atenção! Classificação Pesagem não localizada! Espécie: " +
                                      p.FieldByName("ESPECIE_A").AsString() + "-" +
                                      RetornaCampo("ORVEX_PEC.ESPECIE_GADO", "DESCRICAO", "ID_ESPECIE_GADO", "",
                                                   p.FieldByName("ESPECIE_A").Value())
                                          .AsString() +
                                      " Peso: " + p.FieldByName("PESO_TOTAL").AsString() +
                                      " Empresa: " + p.FieldByName("CODIGO_EMPRESA").AsString());
            for (db::Query* q : {Q_Reclassifica, Q_AtualizaRegistro}) {
                if (q == Q_Reclassifica)
                    q->ParamByName("CLASSIFICACAO").SetValue(Q_ClassifPesagem->Fields(0).Value());
                q->ParamByName("ESPECIE").SetValue(p.FieldByName("ESPECIE_A").Value());
                for (const char* campo : {"QUALIDADE_A", "TIPIFICACAO_A", "ID_CARCACA_PESAGEM", "TIPIFICACAO_B",
                                          "QUALIDADE_B"})
                    q->ParamByName(campo).SetValue(p.FieldByName(campo).Value());
                q->ParamByName("BANDA_B").SetAsInteger(bandaB ? 1 : 0);
                q->ExecSQL();
            }
        }
        if (propria) base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        p.EnableControls();
        // The weighings as the server keeps them; the first error is the one to show.
        try {
            AbrePesagens();
        } catch (...) {
        }
        throw;
    }
    p.EnableControls();
    AbrePesagens();
}

bool TF_ReclassificacaoPesagens::Alterado() const {
    const db::Query& p = *Q_Pesagens;
    if (!p.Active()) return false;
    if (p.UpdatesPending()) return true;
    if (!Editando(p)) return false;
    for (int i = 0; i < p.FieldCount(); ++i)
        if (p.Fields(i).Value() != p.Fields(i).OldValue()) return true;
    return false;
}

void TF_ReclassificacaoPesagens::FormCloseQuery(ui::Component*, bool& CanClose) {
    if (!Alterado()) return;
    CanClose = ui::MessageDlg("As alterações realizadas não serão salvas. Deseja realmente sair?",
                              ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo, &ModuleApplication()) == ui::mrYes;
}

void TF_ReclassificacaoPesagens::btnEncerrarLoteClick(ui::Component*) {
    if (ui::MessageDlg("Deseja Encerrar o Lote?", ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) != ui::mrYes)
        return;
    db::Query& p = *Q_Pesagens;
    if (p.IsEmpty()) return;
    if (!p.FieldByName("DATA_ENCERRAMENTO").IsNull()) {
        ModuleApplication().MessageBox("Atenção!\rEste Lote já foi encerrado.", "Atenção",
                                       ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    auto* detalhe = dynamic_cast<DetalheOrdem*>(Owner());
    bool confirmado = true;
    if (detalhe && detalhe->ParametrosOrdem().Active() &&
        detalhe->ParametrosOrdem().FieldByName("INFORMAR_ANIMAIS_MORTOS").AsInteger() == 1) {
        std::unique_ptr<TF_LoteAbateQuantidadeMortos, ui::FreeDeleter> mortos(
            ui::Create<TF_LoteAbateQuantidadeMortos>(&ModuleApplication()));
        F_LoteAbateQuantidadeMortos = mortos.get();
        mortos->AbreLote(idLoteAbate);
        db::Query& m = *mortos->Q_MainTable;
        const double viagem = p.FieldByName("QUANTIDADE_MORTO").AsFloat();
        const double sequestro = p.FieldByName("QUANTIDADE_MORTOS_SEQUESTRO").AsFloat();
        const double pesoViagem = p.FieldByName("PESO_MORTOS_VIAGEM").AsFloat();
        const double pesoSequestro = p.FieldByName("PESO_MORTOS_SEQUESTRO").AsFloat();
        m.FieldByName("QTDE_MORTOS_VIAGEM").SetAsFloat(viagem);
        m.FieldByName("QTDE_MORTOS_SEQUESTRO").SetAsFloat(sequestro);
        m.FieldByName("TOTAL_MORTOS").SetAsFloat(viagem + sequestro);
        m.FieldByName("PESO_MORTOS_VIAGEM").SetAsFloat(pesoViagem);
        m.FieldByName("PESO_MORTOS_SEQUESTRO").SetAsFloat(pesoSequestro);
        m.FieldByName("PESO_TOTAL_MORTOS").SetAsFloat(pesoViagem + pesoSequestro);
        m.FieldByName("CODIGO_EMPRESA").SetValue(p.FieldByName("CODIGO_EMPRESA").Value());
        m.FieldByName("QTDE_PESADAS").SetValue(p.FieldByName("Pesadas").Value());
        db::Query* tabela = mortos->Q_MainTable;
        mortos->AlteraRegistro(tabela);
        confirmado = mortos->vConfirmado;
    }
    if (!confirmado) return;
    ExecutaSql({"BEGIN",
                "  ORVEX_PEC.pkg_carcaca_pesagem.atualiza_bonus_tipificacao(:p_id_lote_abate, :p_codigo_empresa);",
                "  ORVEX_PEC.pkg_lote_abate.encerrar_pesagem(:p_id_lote_abate, :p_codigo_empresa);", "  COMMIT;",
                "END;"},
               {{"p_id_lote_abate", idLoteAbate}, {"p_codigo_empresa", p.FieldByName("CODIGO_EMPRESA").Value()}});
    if (Editando(p)) p.Cancel();
    Close();
}
