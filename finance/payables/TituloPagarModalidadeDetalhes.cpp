// The modality window's tax, PIX and transfer fields: the INSS payment parameter and the
// Unibanco GPS lookups, how a PIX key is typed and checked, the Banrisul clearing house and
// key type, the defaults the transfer groups fill in as they are left and the Citibank branch.
#include <optional>
#include <string>
#include <string_view>

#include "finance/payables/DetalhesModalidade.h"
#include "finance/payables/NomesModalidade.h"
#include "finance/payables/RegrasModalidade.h"
#include "finance/payables/TiposCodBarra.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloEmEdicao.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/PesquisaParametros.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"

namespace {

using Estado = db::DataSetState;
constexpr ui::Word kF3 = 114;

std::optional<std::string> Texto(db::Field& f) {
    if (f.IsNull()) return std::nullopt;
    return f.AsString();
}

// A key memo and the key-type group that rules it, on the tab of either; only Itaú's key is
// emptied on a new type.
struct ChaveDaAba {
    std::string memo;
    std::string grupo;
    bool limpaAoTrocar;
};

std::optional<ChaveDaAba> ChaveDoControle(const std::string& nome) {
    using pagar::Membro;
    std::string aba = pagar::AbaDoMembro(Membro::ChavePix, nome);
    if (aba.empty()) aba = pagar::AbaDoMembro(Membro::TipoChavePix, nome);
    if (aba.empty()) return std::nullopt;
    return ChaveDaAba{pagar::NomeMembro(Membro::ChavePix, aba), pagar::NomeMembro(Membro::TipoChavePix, aba),
                      aba == "Itau"};
}

std::string TipoDoItem(int item) { return item < 0 ? std::string() : "0" + std::to_string(item + 1); }

// A group shown from its column runs its click too; only a choice of the person differs from
// what the column holds.
bool EscolhaDaPessoa(const ui::Component* c) {
    auto* g = dynamic_cast<const ui::DBRadioGroup*>(c);
    const db::Field* f = g ? g->GetField() : nullptr;
    return f && g->Value() != f->Text();
}

constexpr const char* kContaBanrisul[] = {"edtBanrisulBancoFornecedor", "edtAgenciaBanrisul",
                                          "edtDigitoAgenciaBanrisul", "edtContaBanrisul", "edtDigitoContaBanrisul"};

// The INSS payment-code entry and its lookup button on each tab that has both.
struct CamposInss {
    const char* entrada;
    const char* botao;
};
constexpr const char* kEntradaInssHSBC = "DBEdit11";
constexpr CamposInss kCamposInss[] = {{kEntradaInssHSBC, "SpeedButton9"},
                                      {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"},
                                      {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"},
                                      {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
                                      {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
                                      {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"}};

// The tab's pair that the entry or the button belongs to.
const CamposInss* CamposInssDe(const std::string& nome) {
    for (const CamposInss& c : kCamposInss)
        if (nome == c.entrada || nome == c.botao) return &c;
    return nullptr;
}

}  // namespace

// ---- INSS payment parameter and the Unibanco GPS lists

void TF_Titulo_Pagar_Detalhe_Modalidade::InssExit(ui::Component* Sender) {
    db::Query& m = Linha();
    const auto codigo = pagar::CodigoInssDigitado(Texto(m.FieldByName("CODIGO_PARAMETRO_PAG_INSS")));
    if (!codigo) return;
    try {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(
            "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM ORVEX_RH.PARAMETRO_PAGAMENTO_INSS "
            " WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS");
        q.ParamByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(static_cast<int>(*codigo));
        q.Open();
        if (!q.IsEmpty()) {
            m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").SetValue(q.Fields(0).Value());
            m.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").SetValue(q.Fields(1).Value());
            return;
        }
    } catch (const core::Exception&) {
        return;  // the columns keep what they held
    }
    // HSBC's field shows no message; its id goes with the description all the same, so the row
    // never pays a parameter the person no longer sees.
    if (Sender && Sender->Name() != kEntradaInssHSBC)
        ui::MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", ui::MsgDlgType::mtError, ui::mbOK);
    m.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
    m.FieldByName("DESCRICAO_PARAMETRO_PAG_INSS").Clear();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::InssKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != kF3 || !Sender) return;
    const CamposInss* campos = CamposInssDe(Sender->Name());
    auto* botao = campos ? Controle(campos->botao) : nullptr;
    if (!botao) return;
    if (Sender->Name() == kEntradaInssHSBC || (botao->Enabled() && botao->Visible())) PesquisaInssClick(botao);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaInssClick(ui::Component* Sender) {
    const CamposInss* campos = Sender ? CamposInssDe(Sender->Name()) : nullptr;
    auto* entrada = campos ? Controle<ui::WinControl>(campos->entrada) : nullptr;
    if (entrada && entrada->CanFocus()) entrada->SetFocus();
    const core::Variant escolhido =
        PesquisaComParametros("SELECT /*PRG #6018 */ codigo \"Código\", substr(descricao,1,250) \"Descrição\"  \n"
                           "FROM ORVEX_RH.PARAMETRO_PAGAMENTO_INSS WHERE \n"
                           "descricao Like :WordSearch", {}, 1, true);
    if (escolhido.IsNull() || escolhido.AsString().empty()) return;
    Linha().FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsFloat(escolhido.AsFloat());
    InssExit(entrada);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaGpsUnb(const char* entrada, int coluna, const char* campo) {
    if (auto* e = Controle<ui::WinControl>(entrada); e && e->CanFocus()) e->SetFocus();
    const core::Variant escolhido = PesquisaComParametros(SQL_TipoDocUnb, {}, coluna, false);
    if (escolhido.IsNull() || escolhido.AsString().empty()) return;
    Linha().FieldByName(campo).SetAsString(escolhido.AsString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaGpsUnbClick(ui::Component*) {
    PesquisaGpsUnb("dbeCodReceitaUnb", 1, "CODIGO_RECEITA_TRIBUTO");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoDocUnbClick(ui::Component*) {
    PesquisaGpsUnb("dbeTipoDocUnb", 3, "TIPO_DOCUMENTO");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::GpsUnbKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != kF3 || !Sender) return;
    const bool codigo = Sender->Name() == "dbeCodReceitaUnb";
    ui::SpeedButton* botao = codigo ? psqCodPagGPSUnb : psqTipoDocUnb;
    if (!botao->Visible()) return;
    if (codigo) PesquisaGpsUnbClick(botao);
    else PesquisaTipoDocUnbClick(botao);
}

// ---- PIX keys

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixKeyPress(ui::Component* Sender, ui::Char& Key) {
    const auto c = Sender ? ChaveDoControle(Sender->Name()) : std::nullopt;
    auto* memo = dynamic_cast<ui::CustomMemo*>(Sender);
    if (!c || !memo) return;
    const std::string tipo = TipoDoItem(Controle<ui::CustomRadioGroup>(c->grupo)->ItemIndex());
    if (tipo != "01" && tipo != "03") return;
    const bool digito = Key >= U'0' && Key <= U'9';
    if (!digito && Key != 8) {
        Key = 0;
        return;
    }
    const std::string texto = memo->Text();
    if (tipo == "01" && texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') {
        memo->SetText("+55" + texto);
        memo->SetSelStart(static_cast<int>(memo->Text().size()));
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixExit(ui::Component* Sender) {
    const auto c = Sender ? ChaveDoControle(Sender->Name()) : std::nullopt;
    auto* memo = dynamic_cast<ui::CustomMemo*>(Sender);
    if (!c || !memo) return;
    const std::string tipo = TipoDoItem(Controle<ui::CustomRadioGroup>(c->grupo)->ItemIndex());
    if (auto erro = pagar::ConfereChavePix(tipo, core::text::Trim(memo->Text()))) {
        ui::MessageDlg(*erro, ui::MsgDlgType::mtError, ui::mbOK);
        if (memo->CanFocus()) memo->SetFocus();
        core::SysAbort();
    }
    const std::string gravada = pagar::ChavePixGravada(memo->Text());
    if (gravada == memo->Text()) return;
    db::Field& chave = Linha().FieldByName("CHAVE_PIX");
    if (Editando() && !chave.ReadOnly()) chave.SetAsString(gravada);
    else memo->SetText(gravada);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChavePixChange(ui::Component* Sender) {
    const auto c = Sender ? ChaveDoControle(Sender->Name()) : std::nullopt;
    if (!c) return;
    const std::string tipo = TipoDoItem(Controle<ui::CustomRadioGroup>(c->grupo)->ItemIndex());
    auto* memo = Controle<ui::CustomMemo>(c->memo);
    memo->SetMaxLength(pagar::LimiteChavePix(tipo));
    if (c->limpaAoTrocar && EscolhaDaPessoa(Sender)) memo->SetText("");
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoChaveBanrisulClick(ui::Component*) {
    TipoChavePixChange(ckb_Banrisul_tipo_chave_pix);
    const bool editavel =
        pagar::ContaBanrisulEditavel(ckb_Banrisul_tipo_chave_pix->Enabled(), ckb_Banrisul_tipo_chave_pix->ItemIndex());
    for (const char* c : kContaBanrisul) LiberaEdicaoControle(Controle(c), editavel);
    btnBanrisulBancoFornecedor->SetEnabled(editavel);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CompensacaoBanrisulClick(ui::Component* Sender) {
    const bool pix = rgpBanrisulCamaraCompensacao->ItemIndex() == 2;
    if (rgpBanrisulCamaraCompensacao->Enabled()) {
        for (ui::Control* c : Controles{pnlBanrisulPix, ckb_Banrisul_tipo_chave_pix}) c->SetEnabled(pix);
        LiberaEdicaoControle(edt_Banrisul_chave_pix, pix);
    }
    // A stored row shown is refused by the save, not while it is shown.
    if (!MainTable || !EscolhaDaPessoa(Sender)) return;
    db::Query& m = Linha();
    const bool metodoPix = m.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45";
    if (!metodoPix && Editando())
        for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"}) m.FieldByName(c).Clear();
    if (pix && !metodoPix) {
        if (ui::Application* app = GetApplication())
            app->MessageBox("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
                            ".:: Opção Não Disponível ::.", ui::MB_ICONINFORMATION);
        core::SysAbort();
    }
}

// ---- DOC and TED, account types and the Citibank branch

void TF_Titulo_Pagar_Detalhe_Modalidade::DocTedClick(ui::Component*) {
    const bool mesmaTitularidade = AdrockRadioGroup2->ItemIndex() == 1;
    AdrockRadioGroup3->SetVisible(!mesmaTitularidade);
    AdrockRadioGroup4->SetVisible(mesmaTitularidade);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PadraoSaidaExit(ui::Component* Sender) {
    const pagar::PadraoSaida* p = Sender ? pagar::PadraoDoGrupo(Sender->Name()) : nullptr;
    if (!p || !MainTable) return;
    std::string foco = p->foco;
    if (Sender->Name() == "AdrockRadioGroup2")
        foco = AdrockRadioGroup3->Visible() ? "AdrockRadioGroup3" : "AdrockRadioGroup4";
    if (Sender->Name() == "cxDBRadioGroup10" && !Controle(foco)->Visible()) return;
    db::Field& campo = Linha().FieldByName(p->coluna);
    const bool troca = p->troca(Texto(campo));
    if (troca) campo.SetAsString(p->valor);
    if (troca || p->focaSempre)
        if (auto* alvo = Controle<ui::WinControl>(foco); alvo && alvo->CanFocus()) alvo->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBankClick(ui::Component*) {
    if (auto* e = dbeFilialCitiBank; e && e->CanFocus()) e->SetFocus();
    const core::Variant escolhido = PesquisaComParametros(SQL_FilialCitiBank, {}, 1, false);
    if (escolhido.IsNull() || escolhido.AsString().empty()) return;
    Linha().FieldByName("CODIGO_FILIAL").SetAsString(escolhido.AsString());
    FilialCitiBankExit(dbeFilialCitiBank);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBankKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == kF3) FilialCitiBankClick(psqFilialCitiBank);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FilialCitiBankExit(ui::Component*) {
    auto* rotulo = lblFilialCitiBank;
    rotulo->SetCaption("");
    if (!MainTable || (MainTable->IsEmpty() && MainTable->State() != Estado::Insert)) return;
    const std::string codigo = MainTable->FieldByName("CODIGO_FILIAL").AsString();
    if (codigo.empty()) return;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("select /*PRG #6018 */ * from (" + SQL_FilialCitiBank + ") where \"Código\" = :codigo_filial");
    q.ParamByName("codigo_filial").SetAsString(codigo);
    q.Open();
    if (!q.IsEmpty()) rotulo->SetCaption(q.FieldByName("Filial").AsString());
}

// ---- the payee's bank and person type

namespace {
using pagar::Membro;
std::string Sufixo(const ui::Component* c, std::string_view prefixo) {
    if (!c || c->Name().compare(0, prefixo.size(), prefixo) != 0) return {};
    return c->Name().substr(prefixo.size());
}
std::string AbaDe(const ui::Component* c, Membro m) { return c ? pagar::AbaDoMembro(m, c->Name()) : std::string(); }
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorExit(ui::Component* Sender) {
    const std::string s = AbaDe(Sender, Membro::BancoFornecedor);
    const auto regra = pagar::RegraBancoFornecedor(s);
    if (!regra || !MainTable) return;
    db::Query& m = Linha();
    db::Field& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
    const std::optional<double> codigo = banco.IsNull() ? std::nullopt : std::optional<double>(banco.AsFloat());
    std::string nome;
    if (codigo) {
        try {
            const core::Variant v = RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value());
            nome = v.IsNull() ? "" : v.AsString();
        } catch (const core::Exception&) {
            if (*regra != pagar::RegraBanco::Nome) throw;
            return;  // the older pages keep the name they showed
        }
    }
    const pagar::SaidaBanco r = pagar::SaidaBancoFornecedor(*regra, codigo, nome);
    using C = pagar::SaidaBanco::Credito;
    if (r.credito == C::Nome) m.FieldByName("BANCO_CREDITO").SetAsString(nome);
    if (r.credito == C::Limpa) m.FieldByName("BANCO_CREDITO").Clear();
    if (r.limpaCompensacao) m.FieldByName("CODIGO_COMPENSACAO").Clear();
    if (s == "DDABradesco") pnlDDABradesco->SetVisible(codigo && *codigo != 237);
    if (r.mensagem.empty()) return;
    ui::MessageDlg(r.mensagem, ui::MsgDlgType::mtError, ui::mbOK);
    if (auto* campo = dynamic_cast<ui::WinControl*>(Sender); campo && campo->CanFocus()) campo->SetFocus();
    if (r.aborta) core::SysAbort();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != kF3 || !Sender) return;
    const bool boleto = !AbaDe(Sender, Membro::BancoBoleto).empty();
    const std::string s = boleto ? AbaDe(Sender, Membro::BancoBoleto) : AbaDe(Sender, Membro::BancoFornecedor);
    auto* botao = Controle(pagar::NomeMembro(boleto ? Membro::PesquisaBancoBoleto : Membro::PesquisaBancoFornecedor, s));
    if (!botao || (s == "Real" && !boleto && !botao->Enabled())) return;
    PesquisaBancoFornecedorClick(botao);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoFornecedorClick(ui::Component* Sender) {
    const bool boleto = !AbaDe(Sender, Membro::PesquisaBancoBoleto).empty();
    const std::string s = boleto ? AbaDe(Sender, Membro::PesquisaBancoBoleto) : AbaDe(Sender, Membro::PesquisaBancoFornecedor);
    auto* campo = Controle<ui::WinControl>(pagar::NomeMembro(boleto ? Membro::BancoBoleto : Membro::BancoFornecedor, s));
    if (!campo) return;
    if (campo->CanFocus()) campo->SetFocus();
    const core::Variant escolhido =
        PesquisaComParametros("SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ORVEX_FIN.BANCO "
                           "WHERE NOME LIKE :WordSearch", {}, 2, true);
    if (escolhido.IsNull() || escolhido.AsString().empty()) return;
    db::Field& banco = Linha().FieldByName("CODIGO_BANCO_FORNECEDOR");
    banco.SetAsFloat(escolhido.AsFloat());
    if (boleto) BancoBoletoExit(campo);
    else if (s != "DOCBradesco") BancoFornecedorExit(campo);
    // The DOC page's field has no exit of its own: the account-credit page's runs for it.
    else if (!banco.IsNull()) BancoFornecedorExit(Controle(pagar::NomeMembro(Membro::BancoFornecedor, "Bradesco")));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoExit(ui::Component* Sender) {
    if (!MainTable || !pagar::FavorecidoPessoaFisica(Sufixo(Sender, "edtFavorecido"))) return;
    db::Query& m = Linha();
    if (core::text::Trim(m.FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString()).empty()) return;
    m.FieldByName("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
}

// ---- the slip's bank and its barcode type

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(ui::Component* Sender) {
    const std::string s = AbaDe(Sender, Membro::BancoBoleto);
    if (s.empty() || !MainTable) return;
    db::Query& m = Linha();
    db::Field& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
    const core::Variant nome =
        banco.IsNull() ? core::Variant() : RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value());
    Controle<ui::Label>(pagar::NomeMembro(Membro::RotuloBancoBoleto, s))->SetCaption(nome.IsNull() ? "" : nome.AsString());
    auto* campo = dynamic_cast<ui::WinControl*>(Sender);
    if (s == "Bradesco240" && nome.IsNull() && !banco.IsNull()) {
        ui::MessageDlg("Banco não encontrado. Verifique!", ui::MsgDlgType::mtError, ui::mbOK);
        if (campo && campo->CanFocus()) campo->SetFocus();
    }
    const double codigo = banco.IsNull() ? 0 : banco.AsFloat();
    const bool mudou = !banco.IsNull() && codigo != NovoCodBanco;
    if (mudou || m.FieldByName("ID_TIPO_CODBAR").IsNull()) {
        const double padrao = pagar::TipoCodBarPadrao(codigo);
        NovoCodBanco = codigo;
        if (padrao > 0) m.FieldByName("ID_TIPO_CODBAR").SetAsFloat(padrao);
    }
    TipoCodBarExit(Controle(pagar::NomeMembro(Membro::TipoCodBar, s)));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(ui::Component* Sender) {
    const std::string s = AbaDe(Sender, Membro::TipoCodBar);
    if (!MainTable) return;
    db::Query& m = Linha();
    db::Field& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) {
        if (ui::Application* app = GetApplication())
            app->MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.",
                            ui::MB_ICONWARNING);
        if (auto* b = Controle<ui::WinControl>(pagar::NomeMembro(Membro::BancoBoleto, s)); b && b->CanFocus()) b->SetFocus();
        core::SysAbort();
    }
    const db::Field& tipo = m.FieldByName("ID_TIPO_CODBAR");
    if (auto* rotulo = Controle<ui::Label>(pagar::NomeMembro(Membro::RotuloTipoCodBar, s)))
        rotulo->SetCaption(tipo.IsNull() ? "" : pagar::DescricaoTipoCodBar(tipo.AsFloat(), banco.AsFloat()));
    MostraCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key != kF3) return;
    auto* botao = Controle(pagar::NomeMembro(Membro::PesquisaTipoCodBar, AbaDe(Sender, Membro::TipoCodBar)));
    if (botao && botao->Enabled()) PesquisaTipoCodBarClick(botao);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBarClick(ui::Component* Sender) {
    const std::string s = AbaDe(Sender, Membro::PesquisaTipoCodBar);
    auto* tipo = Controle<ui::WinControl>(pagar::NomeMembro(Membro::TipoCodBar, s));
    if (!tipo || !MainTable) return;
    if (tipo->CanFocus()) tipo->SetFocus();
    const db::Field& banco = Linha().FieldByName("CODIGO_BANCO_FORNECEDOR");
    if (banco.IsNull()) {
        if (auto* b = Controle<ui::WinControl>(pagar::NomeMembro(Membro::BancoBoleto, s)); b && b->CanFocus()) b->SetFocus();
        return;
    }
    const core::Variant escolhido =
        PesquisaComParametros("SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"\n"
                           "  FROM Orvex_Fin.tipo_codbar\n"
                           " WHERE Codigo_Banco = :codigo_banco\n"
                           "   AND descricao    like :wordsearch ", {{"codigo_banco", banco.Value()}}, 2, true);
    if (escolhido.IsNull()) return;
    Linha().FieldByName("ID_TIPO_CODBAR").SetAsFloat(escolhido.AsFloat());
    TipoCodBarExit(tipo);
}
