// The modality window's per-bank set-up: what the row's bank and method show, and the fixed
// method lists of the bank tabs.
#include <algorithm>

#include "finance/payables/NomesModalidade.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloEmEdicao.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace titulo_pagar_modalidade_bancos {

using Estado = db::DataSetState;
using pagar::Pagina;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

bool Vazio(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The suffix the bank's controls carry on its tab; empty for the tabs with lists from the database.
std::string Sufixo(int banco, bool cnab240) {
    static const std::pair<int, const char*> kSufixos[] = {{1, "BB"},      {33, "Santander"}, {341, "Itau"},
                                                           {356, "Real"},  {399, "HSBC"},     {409, "Unb"},
                                                           {745, "Ctb"}};
    if (banco == 237) return cnab240 ? "Bradesco240" : "Bradesco";
    for (const auto& [b, s] : kSufixos)
        if (b == banco) return s;
    return "";
}

const char* NomePagina(Pagina p) {
    switch (p) {
        case Pagina::Credito: return "tsCredito";
        case Pagina::Boleto: return "tsBoleto";
        case Pagina::Tributo: return "tsTributo";
        case Pagina::Ipva: return "tsIpva";
        case Pagina::Contas: return "tsContas";
        case Pagina::Pix: return "tsPix";
    }
    return "";
}

constexpr std::pair<pagar::PainelTributo, const char*> kPaineisTributo[] = {
    {pagar::PainelTributo::Data, "Data"},           {pagar::PainelTributo::Parcela, "Parcela"},
    {pagar::PainelTributo::Receita, "Receita"},     {pagar::PainelTributo::Outras, "Outras"},
    {pagar::PainelTributo::Inscricao, "Inscricao"}, {pagar::PainelTributo::Divida, "Divida"},
    {pagar::PainelTributo::Servico, "Servico"},     {pagar::PainelTributo::Referencia, "Referencia"},
    {pagar::PainelTributo::Inss, "Inss"},           {pagar::PainelTributo::Honorario, "Honorario"},
    {pagar::PainelTributo::TipoDocumento, "TipoDocumento"}};

bool Entre(const std::string& codigo, std::initializer_list<const char*> codigos) {
    return std::any_of(codigos.begin(), codigos.end(), [&](const char* c) { return codigo == c; });
}

// The Bradesco PAGFOR pages by method: the page, its caption, and what the page's controls do
// (-1 leaves the control as it is).
struct ArranjoPagfor {
    const char* codigo;
    const char* pagina;
    const char* legenda;
    int valorSomenteLeitura;
    int tipoDocumento;  // the document-type group and its label shown
    int hora;           // the balance-enquiry time shown
    bool docTed;        // the DOC/TED kind and purpose groups enabled
};
constexpr ArranjoPagfor kPagfor[] = {
    {"01", "TabSheet_cc", "Crédito em Conta Corrente", 0, 1, 0, false},
    {"02", "TabSheet_ChequeOp", "Cheque OP", 1, -1, -1, false},
    {"03", "TabSheet_doc", "DOC - Documento de Ordem de Crédito", 0, -1, 0, true},
    {"05", "TabSheet_cc", "Crédito em Conta Corrente Real Time", 0, 0, 1, false},
    {"07", "TabSheet_doc", "TED CIP", 1, -1, 1, true},
    {"08", "TabSheet_doc", "TED STR", 0, -1, 1, true},
    {"30", "TabDDA", "Rastreamento de Titulos (DDA)", -1, -1, -1, false},
    {"31", "TabSheet_terceiro", nullptr, 1, -1, -1, false}};
constexpr const char* kPaginasPagfor[] = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp",
                                          "TabDDA"};

// The HSBC first page by method: its caption, whether agency and account may be typed in and
// whether the service type may; the slip methods use the second page.
struct ArranjoHsbc {
    const char* codigo;
    const char* legenda;
    const char* legendaLista;  // the list's wording where it differs from the show's
    bool agencia, conta, servico, valor, bancoPadrao;
};
constexpr ArranjoHsbc kHsbc[] = {
    {"01", "Crédito em Conta Corrente", nullptr, true, true, true, true, true},
    {"02", "Crédito Administrativo", nullptr, true, false, true, false, true},
    {"03", "DOC - Documento de Ordem de Crédito", nullptr, true, true, true, true, false},
    {"05", "Crédito em Conta Poupança", nullptr, false, true, true, true, true},
    {"07", "Emissão de Cheque Salário", nullptr, false, false, true, false, true},
    {"34", "Arrecadação de Tributos Federeais", nullptr, false, false, false, false, true},
    {"30", "Liquidação de Títulos em Carteira de Cobrança no HSBC", nullptr, false, false, false, false, true},
    {"31", "Liquidação de Títulos em Carteira em outros Bancos",
     "Liquidação de Títulos em Carteira de Cobrança em outros Bancos", false, false, false, false, false}};

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaEfeitos(const std::vector<pagar::Efeito>& efeitos) {
    db::Query& m = Linha();
    for (const pagar::Efeito& e : efeitos) {
        db::Field& f = m.FieldByName(e.coluna);
        const bool texto = f.DataType() == db::FieldType::String;
        if (e.tipo == pagar::Efeito::Tipo::Limpa || (e.tipo == pagar::Efeito::Tipo::Esvazia && !texto))
            f.Clear();
        else
            f.SetAsString(e.valor);
    }
}

ui::TabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::PaginaDaAba(const std::string& pagina, const std::string& sufixo) const {
    return Controle<ui::TabSheet>(pagar::NomePaginaDaAba(pagina, sufixo));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaPix(const std::string& sufixo, bool chave, bool qrCode) {
    using pagar::Membro;
    for (Membro c : {Membro::TipoChavePix, Membro::ChavePix})
        if (auto* x = Controle(pagar::NomeMembro(c, sufixo))) x->SetEnabled(chave);
    if (auto* x = Controle(pagar::NomeMembro(Membro::PixQrCode, sufixo))) x->SetEnabled(qrCode);
    if (auto* g = Controle<ui::DBRadioGroup>(pagar::NomeMembro(Membro::TipoPagamentoPix, sufixo))) g->SetItemIndex(0);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPagina(const std::string& sufixo, const std::string& pagina, bool soEla) {
    auto* controle = Controle<ui::PageControl>("pgcBoleto" + sufixo);
    auto* escolhida = PaginaDaAba(pagina, sufixo);
    if (!controle || !escolhida) return;
    for (int i = 0; soEla && i < controle->PageCount(); ++i) controle->Pages(i)->SetTabVisible(controle->Pages(i) == escolhida);
    escolhida->SetTabVisible(true);
    controle->SetActivePage(escolhida);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaineisTributo(const std::string& sufixo, int banco,
                                                              const std::string& codigo) {
    const auto t = pagar::TributoDoMetodo(banco, leiaute_pagfor == "CNAB 240", codigo);
    if (!t) return;
    for (const auto& [painel, nome] : titulo_pagar_modalidade_bancos::kPaineisTributo)
        if (auto* p = Controle("pnlTrib" + std::string(nome) + sufixo))
            p->SetVisible(std::find(t->paineis.begin(), t->paineis.end(), painel) != t->paineis.end());
    if (auto* fgts = Controle("pnlTribFgts" + sufixo)) fgts->SetVisible(false);
    if (auto* c = Controle("pnlContribuinte" + sufixo)) c->SetVisible(true);
    if (auto* r = Controle<ui::Label>("lblExercicio" + sufixo); r && t->rotulo) r->SetCaption(*t->rotulo);
    if (auto* ref = Controle("edtTribReferencia" + sufixo); ref && t->referencia) ref->SetEnabled(*t->referencia);
    if (auto* gps = sufixo == "Unb" ? psqCodPagGPSUnb : nullptr) gps->SetVisible(t->pesquisaGps);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::HabilitaContaFornecedor(int banco, const std::string& codigo) {
    const std::string s = titulo_pagar_modalidade_bancos::Sufixo(banco, leiaute_pagfor == "CNAB 240");
    auto habilita = [this, &s](std::initializer_list<const char*> familias, bool v) {
        for (const char* f : familias)
            if (auto* c = Controle(f + s)) c->SetEnabled(v);
    };
    auto habilitaBanco = [this, &s](bool comPesquisa, bool v) {
        if (auto* c = Controle(pagar::NomeMembro(pagar::Membro::BancoFornecedor, s))) c->SetEnabled(v);
        if (auto* c = Controle(pagar::NomeMembro(pagar::Membro::PesquisaBancoFornecedor, s)); c && comPesquisa)
            c->SetEnabled(v);
    };
    const bool semConta = titulo_pagar_modalidade_bancos::Entre(codigo, {"02", "10"});
    if (s == "Bradesco240" || s == "Itau" || s == "BB") {
        habilita({"edtAgencia", "edtDigitoAgencia", "edtConta", "edtDigitoConta"}, !semConta);
        if (s != "BB") habilita({"lblAgencia", "lblDigitoAgencia", "lblConta", "lblDigitoConta"}, !semConta);
        if (s == "BB") habilitaBanco(false, codigo != "10");
    } else if (s == "Real") {
        habilitaBanco(true, codigo != "01");
        habilita({"edtConta", "edtDigitoConta"}, !semConta);
    } else if (s == "Santander") {
        const bool semFavorecido = titulo_pagar_modalidade_bancos::Numero(Detalhe().TituloEditado()->FieldByName("CODIGO_FAVORECIDO").Value()) == 0;
        habilitaBanco(true, codigo != "01" && semFavorecido);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SantanderDoMetodo(const std::string& codigo) {
    std::string texto = dbFormaLancamentoSantander->Text();
    if (texto.empty()) texto = Linha().FieldByName("DESCRICAO_MODALIDADE").AsString();
    for (const char* p : {"tsCreditoSantander", "tsBoletoSantander", "tsContasSantander"})
        Controle(p)->SetCaption(texto);
    for (const char* p : {"tsTributoSantander", "tsIpvaSantander"})
        Controle(p)->SetCaption("Tributos e Impostos SEM código de barras - " + texto);
    pnlObservacaoSantander->SetVisible(titulo_pagar_modalidade_bancos::Entre(codigo, {"01", "03", "05", "10", "20"}));
    if (auto* obs = edtObservacaoSantander)
        obs->SetText(Detalhe().TituloEditado()->FieldByName("OBSERVACAO_PAGFOR").AsString());
    PageControl1->SetActivePage(TabSantander);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraModalidadeBanco() {
    if (!MainTable || !MainTable->Active()) return;
    db::Query& m = Linha();
    TabPix->SetTabVisible(false);
    pnlObservacaoSantander->SetVisible(false);
    const int banco = static_cast<int>(titulo_pagar_modalidade_bancos::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value()));
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    const std::string codigo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    const std::string s = titulo_pagar_modalidade_bancos::Sufixo(banco, cnab240);
    if (pagar::FamiliasDoBanco(banco)) {
        ConfiguraModalidadeLista(banco);
        PreparaModalidadeLista(banco);
    }
    if (const auto p = pagar::PaginaDoMetodo(banco, cnab240, codigo)) {
        MostraPagina(s, titulo_pagar_modalidade_bancos::NomePagina(p->pagina), true);
        if (auto* nome = Controle("pnlFavorecido" + s)) nome->SetVisible(p->favorecido != pagar::Favorecido::Nenhum);
        if (auto* dados = Controle("pnlDadosFavorecido" + s)) dados->SetVisible(p->favorecido == pagar::Favorecido::Ambos);
        const bool fgts = m.FieldByName("PAGAMENTO_FGTS").AsString() == "1";
        if (p->fgts && fgts) {
            MostraPagina(s, "tsTributo", false);
            MostraPagina(s, "tsBoleto", false);
            for (const auto& [painel, nome] : titulo_pagar_modalidade_bancos::kPaineisTributo)
                if (auto* c = Controle("pnlTrib" + std::string(nome) + s)) c->SetVisible(false);
            Controle("pnlContribuinte" + s)->SetVisible(false);
            Controle("pnlTribFgts" + s)->SetVisible(true);
        } else if (p->fgts && Editando()) {
            m.FieldByName("FINALIDADE_DOC").SetAsString("98");
        }
        if (p->pagina == titulo_pagar_modalidade_bancos::Pagina::Tributo) MostraPaineisTributo(s, banco, codigo);
        if (p->pagina == titulo_pagar_modalidade_bancos::Pagina::Contas && banco == 33 && Editando()) m.FieldByName("FINALIDADE_DOC").SetAsString("98");
        if (p->pagina == titulo_pagar_modalidade_bancos::Pagina::Boleto || p->pagina == titulo_pagar_modalidade_bancos::Pagina::Contas) MostraCamposBoleto();
        if (p->pagina == titulo_pagar_modalidade_bancos::Pagina::Contas) ConfiguraEntradaCodBarra("B");
        if (p->pagina == titulo_pagar_modalidade_bancos::Pagina::Pix) {
            const bool chave = codigo == "45";
            HabilitaPix(s, chave, !chave);
            if (auto* g = Controle<ui::DBRadioGroup>(pagar::NomeMembro(pagar::Membro::TipoServicoPix, s)); g && Editando())
                g->SetItemIndex(2);
        }
    }
    if (s == "BB" || s == "Real") (s == "BB" ? ckPagFGTSBB : ckPagFGTSReal)->SetVisible(codigo == "11");
    if (banco == 356) pnlIpvaParcelaReal->SetVisible(codigo != "27");
    if (banco == 745) {
        pnlFilialCtb->SetVisible(codigo == "073");
        if (tsCreditoCtb->TabVisible()) FilialCitiBankExit(dbeFilialCitiBank);
    }
    if (banco == 33) SantanderDoMetodo(codigo);
    HabilitaContaFornecedor(banco, codigo);
    for (const pagar::ItemServico& i : pagar::ItensDeServico(banco, cnab240, codigo))
        if (auto* g = Controle<ui::CustomRadioGroup>(i.grupo)) {
            if (i.item < 0)
                g->SetEnabled(i.habilitado);
            else
                g->SetItemEnabled(i.item, i.habilitado);
        }
    if (banco == 1) pnlTipoServicoBB->SetVisible(codigo != "04");
    FavorecidoDoTitulo(banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FavorecidoDoTitulo(int banco) {
    if (!Editando()) return;
    db::Query& m = Linha();
    db::Query& t = *Detalhe().TituloEditado();
    const bool insercao = m.State() == titulo_pagar_modalidade_bancos::Estado::Insert;
    auto visivel = [this](const std::string& nome) -> bool {
        auto* c = Controle(nome);
        return c && c->Visible();
    };
    auto abaVisivel = [this](const char* nome) { return Controle<ui::TabSheet>(nome)->TabVisible(); };
    auto vazio = [&m](const char* c) { return titulo_pagar_modalidade_bancos::Vazio(m.FieldByName(c).AsString()); };
    auto copia = [&m, &t](const char* para, const char* de) { m.FieldByName(para).SetValue(t.FieldByName(de).Value()); };
    const bool abaSemPainel = abaVisivel("TabBradesco") || abaVisivel("TabBradescoCNAB240") || abaVisivel("TabHSBC");
    static const char* const kPaineisNome[] = {"pnlFavorecidoBradesco240", "pnlFavorecidoBB", "pnlFavorecidoReal",
                                               "pnlFavorecidoSantander", "pnlFavorecidoUnb", "pnlFavorecidoCtb",
                                               "pnlFavorecidoSicoob"};
    const bool algumNome = abaSemPainel || std::any_of(std::begin(kPaineisNome), std::end(kPaineisNome), visivel);
    if (insercao && vazio("RAZAO_SOCIAL_FAVORECIDO") && algumNome) copia("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_SOCIAL_FORNECEDOR");
    if (visivel("pnlFavorecidoItau")) {
        Q_EmpresaLocal->Close();
        Q_EmpresaLocal->ParamByName("CODIGO_EMPRESA").SetValue(t.FieldByName("CODIGO_EMPRESA_LOCAL").Value());
        Q_EmpresaLocal->Open();
        if (vazio("RAZAO_SOCIAL_SACADOR"))
            m.FieldByName("RAZAO_SOCIAL_SACADOR").SetValue(m.FieldByName("RAZAO_SOCIAL_FAVORECIDO").Value());
        if (!Q_EmpresaLocal->IsEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
            m.FieldByName("RAZAO_SOCIAL_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName("RAZAO_SOCIAL").Value());
            m.FieldByName("TIPO_PESSOA_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName("TIPO_PESSOA").Value());
            m.FieldByName("CNPJ_CPF_PAGADOR").SetValue(Q_EmpresaLocal->FieldByName("CGC").Value());
        }
    }
    static const char* const kPaineisDados[] = {"pnlDadosFavorecidoBB",   "pnlDadosFavorecidoReal",
                                                "pnlDadosFavorecidoUnb",  "pnlDadosFavorecidoCtb",
                                                "pnlFavorecidoSantander", "pnlFavorecidoBradesco240",
                                                "pnlFavorecidoSicoob"};
    const bool algumDado = abaVisivel("TabBradesco") || abaVisivel("TabHSBC") ||
                           std::any_of(std::begin(kPaineisDados), std::end(kPaineisDados), visivel);
    if (insercao && vazio("CNPJ_CPF_FAVORECIDO") && algumDado) {
        copia("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR");
        copia("CNPJ_CPF_FAVORECIDO", "CGC_FORNECEDOR");
    }
    if (visivel("pnlFavorecidoItau") && vazio("CNPJ_CPF_SACADOR")) {
        m.FieldByName("TIPO_PESSOA_SACADOR").SetValue(m.FieldByName("TIPO_PESSOA_FAVORECIDO").Value());
        m.FieldByName("CNPJ_CPF_SACADOR").SetValue(m.FieldByName("CNPJ_CPF_FAVORECIDO").Value());
    }
    if (!insercao) return;
    if (titulo_pagar_modalidade_bancos::Numero(t.FieldByName("CODIGO_FAVORECIDO").Value()) != 0) {
        copia("TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FORNECEDOR");
        copia("CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO");
        copia("CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE");
        copia("CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE");
        copia("CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE");
        copia("DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE");
        copia("DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE");
        copia("RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO");
    }
    // A payee the bank's tab has no place for is not sent.
    const pagar::FamiliasBanco* lista = pagar::FamiliasDoBanco(banco);
    const std::string s = lista ? lista->sufixo : titulo_pagar_modalidade_bancos::Sufixo(banco, leiaute_pagfor == "CNAB 240");
    if (s.empty()) return;
    const bool semPainel = s == "Bradesco" || s == "HSBC";
    const std::string painelNome = semPainel ? "" : (s == "Bradesco240" ? "pnlDadosFavorecido" : "pnlFavorecido") + s;
    const bool nomeVisivel = semPainel ? abaVisivel(s == "HSBC" ? "TabHSBC" : "TabBradesco") : visivel(painelNome);
    if (!vazio("RAZAO_SOCIAL_FAVORECIDO") && !nomeVisivel) m.FieldByName("RAZAO_SOCIAL_FAVORECIDO").Clear();
    const bool dadosVisivel = semPainel || lista ? nomeVisivel : visivel("pnlDadosFavorecido" + s);
    if (!vazio("CNPJ_CPF_FAVORECIDO") && !dadosVisivel) {
        m.FieldByName("TIPO_PESSOA_FAVORECIDO").Clear();
        m.FieldByName("CNPJ_CPF_FAVORECIDO").Clear();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaFormaLancamentoBB() {
    if (!MainTable || !MainTable->Active() || !Editando()) return;
    db::Query& m = Linha();
    if (titulo_pagar_modalidade_bancos::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value()) != 1) return;
    const auto e = pagar::EscolheMetodo("dbFormaLancamento", dbFormaLancamento->ItemIndex(),
                                        m.State() == titulo_pagar_modalidade_bancos::Estado::Insert, m.FieldByName("PAGAMENTO_FGTS").AsString() == "1");
    AplicaEfeitos(e->efeitos);
    if (!e->codigo.empty()) m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(e->codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormaLancamentoChange(ui::Component* Sender) {
    auto* combo = dynamic_cast<ui::DBComboBox*>(Sender);
    if (!combo || !MainTable || !Editando()) return;
    // Showing the row's own text changes the list too; only a new choice is a change.
    db::Field& descricao = Linha().FieldByName("DESCRICAO_MODALIDADE");
    if (combo->Text() == descricao.AsString()) return;
    descricao.SetAsString(combo->Text());
    const std::string nome = combo->Name();
    if (nome == "dbFormaLancamento") {
        SetaFormaLancamentoBB();
        return ConfiguraModalidadeBanco();
    }
    db::Query& m = Linha();
    const int item = combo->ItemIndex();
    const auto e = pagar::EscolheMetodo(nome, item, m.State() == titulo_pagar_modalidade_bancos::Estado::Insert,
                                        m.FieldByName("PAGAMENTO_FGTS").AsString() == "1");
    if (!e) return;
    const bool santander = nome == "dbFormaLancamentoSantander";
    if (santander && item != 0 && titulo_pagar_modalidade_bancos::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value()) == 33) BancoFornecedorDoTitulo();
    AplicaEfeitos(e->efeitos);
    if (!e->codigo.empty()) m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(e->codigo);
    if (santander && item == 0 && titulo_pagar_modalidade_bancos::Numero(m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) != 33) {
        if (auto* app = GetApplication())
            app->MessageBox("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para "
                            "efetuar o pagamento!!",
                            ".:: Somente Transferência Bancária ::.", ui::MB_ICONINFORMATION);
        m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(core::Variant(33));
    }
    if (santander && !e->enviaObservacao && !titulo_pagar_modalidade_bancos::Vazio(Detalhe().TituloEditado()->FieldByName("OBSERVACAO_PAGFOR").AsString()))
        ui::MessageDlg("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite "
                       "o envio.\r\nPor Favor verificar.",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
    if (nome == "DBComboBox1") return ArrumaPagfor(e->codigo, true);
    if (nome == "DBComboBox2") return ArrumaHsbc(e->codigo, true);
    if (nome == "dbFormaLancamentoItau") tsCreditoItau->SetTabVisible(false);
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::EngoleTecla(ui::Component*, ui::Word& Key, ui::ShiftState) { Key = 0; }
void TF_Titulo_Pagar_Detalhe_Modalidade::EngoleCaractere(ui::Component*, ui::Char& Key) { Key = 0; }
void TF_Titulo_Pagar_Detalhe_Modalidade::ckbFgtsClick(ui::Component* Sender) {
    if (!Editando()) return;
    db::Query& m = Linha();
    // The box posts at once: the set-up below reads the flag from the row.
    if (auto* caixa = dynamic_cast<ui::CustomCheckBox*>(Sender))
        m.FieldByName("PAGAMENTO_FGTS").SetAsString(caixa->Checked() ? "1" : "0");
    if (m.State() == titulo_pagar_modalidade_bancos::Estado::Insert && m.FieldByName("PAGAMENTO_FGTS").AsString() == "1")
        m.FieldByName("TIPO_CONTRIBUINTE").SetAsString("2");
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArrumaPagfor(const std::string& codigo, bool daLista) {
    const auto a = std::find_if(std::begin(titulo_pagar_modalidade_bancos::kPagfor), std::end(titulo_pagar_modalidade_bancos::kPagfor), [&](const titulo_pagar_modalidade_bancos::ArranjoPagfor& x) { return codigo == x.codigo; });
    if (a == std::end(titulo_pagar_modalidade_bancos::kPagfor)) return;
    db::Query& m = Linha();
    auto* paginas = PageControl2;
    auto* pagina = Controle<ui::TabSheet>(a->pagina);
    paginas->SetVisible(true);
    const bool soEla = daLista || codigo != "31";
    for (const char* p : titulo_pagar_modalidade_bancos::kPaginasPagfor)
        if (soEla || p == std::string(a->pagina)) Controle<ui::TabSheet>(p)->SetTabVisible(p == std::string(a->pagina));
    if (daLista || codigo != "31") paginas->SetActivePage(pagina);
    if (a->legenda) pagina->SetCaption(a->legenda);
    if (a->valorSomenteLeitura >= 0) edtValorBradesco->SetReadOnly(a->valorSomenteLeitura == 1);
    if (a->tipoDocumento >= 0)
        for (ui::Control* c : Controles{rgTipoDocumentoBradesco, lblTipoDocumentoBradesco}) c->SetVisible(a->tipoDocumento == 1);
    if (a->hora >= 0)
        for (ui::Control* c : Controles{pnlHoraCc, pnlHoraDoc}) c->SetVisible(a->hora == 1);
    if (a->docTed)
        for (ui::Control* c : Controles{AdrockRadioGroup2, AdrockRadioGroup3, rgFinalidadeTedBradesco}) c->SetEnabled(true);
    const bool editando = Editando();
    if (codigo == "01" && !daLista && editando) {
        m.FieldByName("INSTRUCAO").SetAsString("");
        if (m.State() == titulo_pagar_modalidade_bancos::Estado::Insert) m.FieldByName("TIPO_DOCUMENTO").SetAsString("05");
    }
    const core::Variant bancoFornecedor = m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value();
    if (codigo == "30") pnlDDABradesco->SetVisible(!bancoFornecedor.IsNull() && titulo_pagar_modalidade_bancos::Numero(bancoFornecedor) != 237);
    if (codigo == "31" && titulo_pagar_modalidade_bancos::Numero(bancoFornecedor) > 0 && editando)
        m.FieldByName("BANCO_CREDITO").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", bancoFornecedor));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoPadraoHsbc(bool daLista) {
    db::Query& m = Linha();
    if (!Editando()) return;
    if (daLista && m.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull()) m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetValue(core::Variant(399));
    const core::Variant banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value();
    if (!banco.IsNull())
        m.FieldByName("BANCO_CREDITO").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ArrumaHsbc(const std::string& codigo, bool daLista) {
    const auto a = std::find_if(std::begin(titulo_pagar_modalidade_bancos::kHsbc), std::end(titulo_pagar_modalidade_bancos::kHsbc), [&](const titulo_pagar_modalidade_bancos::ArranjoHsbc& x) { return codigo == x.codigo; });
    if (a == std::end(titulo_pagar_modalidade_bancos::kHsbc)) return;
    db::Query& m = Linha();
    auto* paginas = PageControl3;
    auto* credito = TabSheet1;
    auto* boleto = TabSheet2;
    const bool deBoleto = codigo == "30" || codigo == "31";
    paginas->SetVisible(true);
    credito->SetTabVisible(!deBoleto);
    boleto->SetTabVisible(deBoleto);
    paginas->SetActivePage(deBoleto ? boleto : credito);
    (deBoleto ? boleto : credito)->SetCaption(daLista && a->legendaLista ? a->legendaLista : a->legenda);
    if (deBoleto) {
        if (daLista && codigo == "31" && titulo_pagar_modalidade_bancos::Numero(m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()) == 399)
            m.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
        if (a->bancoPadrao || !daLista) BancoPadraoHsbc(daLista);
        return;
    }
    auto somenteLeitura = [this](std::initializer_list<const char*> nomes, bool editavel) {
        for (const char* n : nomes) {
            auto* e = Controle<ui::DBEdit>(n);
            e->SetReadOnly(!editavel);
            e->SetColor(editavel ? ui::clWindow : ui::clMenu);
        }
    };
    somenteLeitura({"edtAgenciaHSBC", "edtDigitoAgenciaHSBC"}, a->agencia);
    somenteLeitura({"edtContaHSBC", "edtDigitoContaHSBC"}, a->conta);
    rgTipoServicoHSBC->SetReadOnly(!a->servico);
    if (a->valor) edtValorHSBC->SetReadOnly(false);
    if (codigo == "03") rgFinalidadeDocHSBC->SetEnabled(true);
    for (ui::Control* c : Controles{lblInssHSBC, DBEdit11, DBText4, SpeedButton9}) c->SetVisible(codigo == "34");
    if (daLista && a->bancoPadrao) BancoPadraoHsbc(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FocaRecusa(bool valor) {
    if (!MainTable) return;
    const int banco = static_cast<int>(titulo_pagar_modalidade_bancos::Numero(MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").Value()));
    const bool cnab240 = leiaute_pagfor == "CNAB 240";
    std::string nome;
    if (valor) {
        const pagar::FamiliasBanco* lista = pagar::FamiliasDoBanco(banco);
        nome = "edtValor" + (lista ? std::string(lista->sufixo) : titulo_pagar_modalidade_bancos::Sufixo(banco, cnab240));
    } else {
        for (const AbaBanco& a : AbasBanco())
            if (a.banco == banco && (banco != 237 || (std::string(a.leiaute) == "CNAB 240") == cnab240)) nome = a.entrada;
    }
    if (auto* c = Controle<ui::WinControl>(nome); c && c->CanFocus()) c->SetFocus();
}
