// The modality window's Banrisul, Safra, Sofisa and Sicoob tabs, whose methods are rows of the
// database: the set-up of a tab by the method's family and the preparation of a new row.
#include "finance/payables/NomesModalidade.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloEmEdicao.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace titulo_pagar_modalidade_listas {

using Estado = db::DataSetState;
using pagar::NaLista;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

constexpr const char* kColunasBoleto[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                          "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                          "DATA_PAGAMENTO_BOLETO"};
constexpr const char* kColunasTributo[] = {
    "ID_FGTS",         "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "EXERCICIO",
    "VALOR_OUTRAS_ENTIDADES", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
    "ID_PARAMETRO_PAGAMENTO_INSS"};
constexpr const char* kColunasTransferencia[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                                 "INDICATIVO_FORMA_PAGAMENTO"};
constexpr const char* kColunasConta[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                         "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                         "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
constexpr const char* kColunasPixBoleto[] = {"PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                             "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                             "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};

template <size_t N>
void Limpa(db::Query& m, const char* const (&colunas)[N]) {
    for (const char* c : colunas)
        if (db::Field* f = m.FindField(c); f && !f->ReadOnly()) f->Clear();
}

// The slip page's barcode entry of the tab.
const char* EntradaBoleto(int banco) {
    for (const auto& a : TF_Titulo_Pagar_Detalhe_Modalidade::AbasBanco())
        if (a.banco == banco) return a.entrada;
    return "";
}

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco() {
    const core::Variant banco = Linha().FieldByName("CODIGO_BANCO_MODALIDADE").Value();
    for (db::Query* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        q->Close();
        q->ParamByName("codigo_banco").SetValue(banco);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ModalidadeListaChange(ui::Component* Sender) {
    auto* lista = dynamic_cast<ui::DBLookupComboBox*>(Sender);
    if (lista && Editando()) Linha().FieldByName("DESCRICAO_MODALIDADE").SetAsString(lista->Text());
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaLista(const std::string& sufixo, const std::string& pagina) {
    auto* controle = Controle<ui::PageControl>("pgcBoleto" + sufixo);
    auto* p = PaginaDaAba(pagina, sufixo);
    controle->SetVisible(true);
    p->SetTabVisible(true);
    controle->SetActivePage(p);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ContaEditavel(const std::string& s) {
    Controle<ui::DBEdit>(pagar::NomeMembro(pagar::Membro::BancoFornecedor, s))->SetReadOnly(false);
    for (const char* e : {"edtAgencia", "edtDigitoAgencia", "edtConta", "edtDigitoConta"})
        Controle<ui::DBEdit>(e + s)->SetReadOnly(false);
    Controle(pagar::NomeMembro(pagar::Membro::PesquisaBancoFornecedor, s))->SetEnabled(true);
    db::Query& m = Linha();
    const core::Variant banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value();
    if (titulo_pagar_modalidade_listas::Numero(banco) > 0 && Editando())
        m.FieldByName("BANCO_CREDITO").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeLista(int banco) {
    const pagar::FamiliasBanco* f = pagar::FamiliasDoBanco(banco);
    if (!f) return;
    db::Query& m = Linha();
    const std::string s = f->sufixo, codigo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    auto* paginas = Controle<ui::PageControl>("pgcBoleto" + s);
    paginas->SetVisible(false);
    for (int i = 0; i < paginas->PageCount(); ++i) paginas->Pages(i)->SetTabVisible(false);
    Controle("pnlFavorecido" + s)->SetVisible(true);
    const bool editando = Editando();
    if ((banco == 41 || banco == 422) && m.State() == titulo_pagar_modalidade_listas::Estado::Insert) {
        m.FieldByName("CODIGO_COMPENSACAO").Clear();
        m.FieldByName("TIPO_CHAVE").Clear();
    }
    if (banco == 422) return ConfiguraSafra(codigo);
    ui::Control* grupo = banco == 41 ? static_cast<ui::Control*>(rgpBanrisulCamaraCompensacao) : Controle("rgCompensacao" + s);
    if (titulo_pagar_modalidade_listas::NaLista(f->credito, codigo)) {
        MostraPaginaLista(s, "tsCredito");
        grupo->SetEnabled(true);
        ContaEditavel(s);
        const auto compensacao = pagar::CompensacaoDoMetodo(banco, codigo, false);
        if (banco == 41) {
            const bool pix = titulo_pagar_modalidade_listas::NaLista("45", codigo);
            for (ui::Control* c : Controles{pnlBanrisulPix, ckb_Banrisul_tipo_chave_pix})
                c->SetEnabled(pix);
            edt_Banrisul_chave_pix->SetReadOnly(!pix);
            grupo->SetEnabled(!titulo_pagar_modalidade_listas::NaLista("03, 05, 41, 43, 45", codigo));
            if (compensacao && editando) m.FieldByName("CODIGO_COMPENSACAO").SetAsString(*compensacao);
        } else if (titulo_pagar_modalidade_listas::NaLista(f->compensacaoFixa, codigo)) {
            grupo->SetEnabled(false);
            if (m.State() == titulo_pagar_modalidade_listas::Estado::Edit) m.FieldByName("CODIGO_COMPENSACAO").SetAsString(*compensacao);
        } else if (editando) {
            m.FieldByName("CODIGO_COMPENSACAO").Clear();
        }
    }
    if (titulo_pagar_modalidade_listas::NaLista(f->boleto, codigo)) {
        MostraPaginaLista(s, "tsBoleto");
        MostraCamposBoleto();
    }
    if (titulo_pagar_modalidade_listas::NaLista(f->contas, codigo)) MostraPaginaLista(s, "tsContas");
    if (titulo_pagar_modalidade_listas::NaLista(f->tributo, codigo)) {
        MostraPaginaLista(s, "tsTributo");
        const bool darf = codigo == "16";
        for (const char* p : {"pnlTribReferencia", "pnlTribInss"}) Controle(p + s)->SetVisible(darf);
        Controle("pnlFavorecido" + s)->SetVisible(false);
        const bool dia = codigo == "16" || codigo == "18";
        Controle<ui::Label>("lblExercicio" + s)->SetCaption(dia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)");
        Controle<ui::DBEdit>("edtTribData" + s)->SetMaxLength(dia ? 8 : 6);
    }
    if (titulo_pagar_modalidade_listas::NaLista(f->pix, codigo)) {
        MostraPaginaLista(s, "tsPix");
        HabilitaPix(s, codigo == "45", codigo == "47");
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraSafra(const std::string& codigo) {
    db::Query& m = Linha();
    const bool editando = Editando();
    if (titulo_pagar_modalidade_listas::NaLista("CC, DOC, TED, CHQ", codigo)) {
        MostraPaginaLista("Safra", "tsCredito");
        const bool cheque = codigo == "CHQ";
        pnlCompensacaoSafra->SetVisible(!cheque);
        tsCreditoSafra->SetCaption(cheque ? "Cheque Administrativo" : "DOC / TED / Crédito em Conta");
        if (!cheque) {
            if (editando) m.FieldByName("CODIGO_COMPENSACAO").SetAsString(*pagar::CompensacaoDoMetodo(422, codigo, false));
            rgCompensacaoSafra->SetEnabled(false);
        }
        ContaEditavel("Safra");
        if (editando) {
            m.FieldByName("TIPO_DOCUMENTO").SetAsString("OUT");
            m.FieldByName("INDICATIVO_FORMA_PAGAMENTO").SetAsString("01");
        }
    }
    if (titulo_pagar_modalidade_listas::NaLista("CAB, COB", codigo)) {
        MostraPaginaLista("Safra", "tsBoleto");
        tsBoletoSafra->SetCaption("Liquidação de cobrança");
        MostraCamposBoleto();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarLista(int banco) {
    Linha().FieldByName("ID_TIPO_CODBAR").Clear();
    if (auto* e = Controle<ui::Edit>(titulo_pagar_modalidade_listas::EntradaBoleto(banco))) e->SetText("");
    Q_Grid->Close();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaModalidadeLista(int banco) {
    const pagar::FamiliasBanco* f = pagar::FamiliasDoBanco(banco);
    if (!f || !MainTable || MainTable->State() != titulo_pagar_modalidade_listas::Estado::Insert) return;
    db::Query& m = Linha();
    const std::string s = f->sufixo, codigo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    auto define = [&m](const char* c, const char* v) { m.FieldByName(c).SetAsString(v); };
    define("TIPO_PESSOA_FAVORECIDO", "F");
    define("TIPO_CONTRIBUINTE", "2");
    if (titulo_pagar_modalidade_listas::Numero(m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) == 0) m.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
    if (banco == 422) {
        define("INDICATIVO_FORMA_PAGAMENTO", "01");
        define("TIPO_DOCUMENTO", "OUT");
    }
    const std::string lembrado = V_ModalidadePagamento;
    if (titulo_pagar_modalidade_listas::NaLista(f->creditoPreparo, codigo)) {
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasBoleto);
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasTributo);
        m.FieldByName("VALOR_DOCUMENTO").Clear();
        if (banco != 422) m.FieldByName("INDICATIVO_FORMA_PAGAMENTO").Clear();
        if (auto* e = Controle<ui::Edit>(titulo_pagar_modalidade_listas::EntradaBoleto(banco))) e->SetText("");
        if (banco == 422) {
            m.FieldByName("FINALIDADE_DOC").Clear();
            Q_Grid->Close();
            V_ModalidadePagamento = codigo;
            return;
        }
        if (!lembrado.empty() && !titulo_pagar_modalidade_listas::NaLista(f->mantemCodBar, lembrado))
            LimpaCodBarLista(banco);
        else
            Q_Grid->Close();
        const bool soVazio = banco == 41;
        for (const auto& [c, v] : {std::pair{"FINALIDADE_TED", "5"}, std::pair{"FINALIDADE_DOC", "20"},
                                   std::pair{"COMP_TIPO_SERVICO", "01"}, std::pair{"INDICATIVO_FORMA_PAGAMENTO", "01"}})
            if (!soVazio || m.FieldByName(c).AsString().empty()) define(c, v);
        const auto compensacao = pagar::CompensacaoDoMetodo(banco, codigo, true);
        const bool fixa = compensacao && !compensacao->empty();
        if (compensacao && fixa) define("CODIGO_COMPENSACAO", compensacao->c_str());
        if (compensacao && !fixa) m.FieldByName("CODIGO_COMPENSACAO").Clear();
        if (banco != 41) Controle("rgCompensacao" + s)->SetEnabled(!fixa);
        if (banco == 41 && codigo != "45") rgpBanrisulCamaraCompensacao->SetEnabled(!fixa);
        V_ModalidadePagamento = codigo;
        if (banco == 41 && codigo == "45") PreparaPixBanrisul();
        return;
    }
    if (titulo_pagar_modalidade_listas::NaLista(f->boleto, codigo)) {
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasTransferencia);
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasTributo);
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasBoleto);
        for (const char* c : {"CODIGO_COMPENSACAO", "FINALIDADE_DOC"}) m.FieldByName(c).Clear();
        if (banco == 422) {
            m.FieldByName("ID_TIPO_CODBAR").Clear();
        } else {
            define("FINALIDADE_DOC", "3");
        }
    } else if (titulo_pagar_modalidade_listas::NaLista(f->tributo, codigo)) {
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasTransferencia);
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasBoleto);
        m.FieldByName("VALOR_DOCUMENTO").Clear();
        LimpaCodBarLista(banco);
        if (codigo != "16")
            for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS",
                                  "DESCRICAO_PARAMETRO_PAG_INSS"})
                m.FieldByName(c).Clear();
        define("FINALIDADE_DOC", "3");
    } else if (titulo_pagar_modalidade_listas::NaLista(f->pix, codigo)) {
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasConta);
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasPixBoleto);
        for (const char* c : {"TIPO_CHAVE", "CHAVE_PIX"}) m.FieldByName(c).Clear();
        return;
    } else {
        return;
    }
    V_ModalidadePagamento = codigo;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreparaPixBanrisul() {
    db::Query& m = Linha();
    m.FieldByName("CODIGO_COMPENSACAO").SetAsString("009");
    if (m.FieldByName("TIPO_CHAVE").AsString() != "05") {
        titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasConta);
        for (const char* c : {"TIPO_CHAVE", "CHAVE_PIX"}) m.FieldByName(c).Clear();
    }
    titulo_pagar_modalidade_listas::Limpa(m, titulo_pagar_modalidade_listas::kColunasPixBoleto);
    const core::Variant fornecedor = Detalhe().TituloEditado()->FieldByName("CODIGO_FORNECEDOR").Value();
    for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"})
        if (m.FieldByName(c).AsString().empty())
            m.FieldByName(c).SetValue(RetornaCampo("ORVEX_MAT.Fornecedor", c, "Codigo_Fornecedor", "", fornecedor));
}
