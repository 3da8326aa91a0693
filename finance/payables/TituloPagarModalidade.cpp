#include "finance/payables/TituloPagarModalidade.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "finance/payables/AtualizaFornecedor.h"
#include "finance/payables/LeitorCodBarras.h"
#include "finance/payables/ListaTitulosPagar.h"
#include "finance/payables/TituloEmEdicao.h"
#include "finance/payables/TituloPagarModalidade.form.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Descriptors.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;

namespace titulo_pagar_modalidade {

using Estado = db::DataSetState;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

bool Vazio(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// The GPS payment codes of the INSS by the kind of identifier they take.
struct CodigoGps {
    int codigo;
    const char* tipo;
    const char* descricao;  // empty: the kind's own wording
};
const char* DescricaoTipoGps(const std::string& tipo) {
    static const std::pair<const char*, const char*> kTipos[] = {
        {"1", "DEBCAD"}, {"2", "Referência"}, {"3", "CNPJ"}, {"6", "CEI"},
        {"7", "NIT/PIS/PASEP"}, {"8", "NB"}, {"9", "Título de Cobrança"}};
    for (const auto& [t, d] : kTipos)
        if (tipo == t) return d;
    return "";
}
std::vector<CodigoGps> CodigosGps() {
    static const std::pair<const char*, std::vector<int>> kPorTipo[] = {
        {"1", {1201, 3204, 4006, 6440}},
        {"2", {6009, 6106, 6203, 6300, 8001, 8109, 8133, 8141, 8150, 8168, 8176, 8206, 8257}},
        {"3", {2003, 2011, 2020, 2100, 2119, 2305, 2402, 2437, 2445, 2500, 2607, 2615, 2631, 2640, 2909, 2917, 3000,
               4103, 4316, 5037, 5045, 5053, 5061, 5088, 5096, 5100, 5118, 5126, 5134, 6408}},
        {"6", {2208, 2216, 2321, 2429, 2658, 2682, 2704, 2712, 2801, 2810, 3107, 6432}},
        {"7", {1007, 1104, 1120, 1147, 1406, 1457, 1503, 1554, 1600, 1651, 1708, 6467}},
        {"8", {6459, 9008, 9016}},
        {"9", {4200, 4308}}};
    static const std::pair<int, const char*> kTextos[] = {
        {1007, "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
        {2100, "Empresas em Geral CNPJ"},
        {2208, "Empresas em Geral CEI"},
        {6106, "Pagamento de Dívida Ativa Parcelamento - Referência (Preenchimento exclusivo pelo INSS)"}};
    std::vector<CodigoGps> out;
    for (const auto& [tipo, codigos] : kPorTipo)
        for (int c : codigos) {
            const char* texto = "";
            for (const auto& [k, t] : kTextos)
                if (k == c) texto = t;
            out.push_back({c, tipo, texto});
        }
    return out;
}

std::string Literal(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

std::string SqlTipoDocUnb() {
    std::string sql;
    for (const CodigoGps& c : CodigosGps()) {
        const std::string descricao = *c.descricao ? c.descricao
                                                   : std::string("Recolhimento ") + DescricaoTipoGps(c.tipo);
        sql += sql.empty() ? " SELECT /*PRG #6018 */ " : " UNION ALL SELECT ";
        sql += std::to_string(c.codigo) + " \"Código\", " + Literal(descricao) + " \"Descrição\", " +
               Literal(c.tipo) + " \"Tipo documento\" FROM DUAL";
    }
    return sql + " ORDER BY 3";
}

std::string SqlFilialCitiBank() {
    static const std::pair<const char*, const char*> kFiliais[] = {
        {"001", "SÃO PAULO"}, {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},     {"006", "RECIFE"},
        {"007", "SALVADOR"},  {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
        {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};
    std::string sql;
    for (const auto& [codigo, filial] : kFiliais) {
        sql += sql.empty() ? " SELECT /*PRG #6018 */ " : " UNION ALL SELECT ";
        sql += Literal(codigo) + " \"Código\", " + Literal(filial) + " \"Filial\" FROM DUAL";
    }
    return sql;
}

// The supplier-account columns a new row takes from the supplier register when empty.
constexpr std::pair<const char*, const char*> kContaFornecedor[] = {
    {"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
    {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente"},
    {"DIGITO_CONTA_FORNECEDOR", "digito_conta"},
    {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
    {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};

constexpr const char* kColunasConta[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                                         "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                                         "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};

// What a title naming a payee may not change here.
constexpr const char* kColunasFavorecido[] = {"CODIGO_BANCO_FORNECEDOR",   "CODIGO_AGENCIA_FORNECEDOR",
                                              "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                              "RAZAO_SOCIAL_FAVORECIDO",   "CONTA_CORRENTE_FORNECEDOR",
                                              "CNPJ_CPF_FAVORECIDO"};

const char* const kSqlBancoFornecedor =
    "SELECT /*PRG #6018 */ COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM ORVEX_FIN.TITULO_PAGAR_MODALIDADE M"
    "                                WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade),"
    "       F.CODIGO_BANCO,"
    "       (SELECT C.CODIGO_BANCO FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C"
    "         WHERE C.ID_CONTA_CORRENTE_ENTIDADE = (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE)"
    "                 FROM ORVEX_FIN.CONTA_CORRENTE_ENTIDADE C2 WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1))) CODIGO_BANCO"
    "  FROM ORVEX_FIN.TITULO_PAGAR T JOIN ORVEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo";

const char* const kSqlPesquisaBanco =
    "SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\"  FROM Orvex_Fin.Banco"
    " WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch ";

const char* const kSqlConfigBoleto =
    "Select /*PRG #6018 */ Distinct C.DESCRICAO, C.NOME_CAMPO, MIN(C.ORDEM) ORDEM   From orvex_fin.V_Config_Boleto C"
    "  Where NVL(C.Id_Tipo_CodBar,0) = :Id_Tipo_CodBar    and C.Tipo                  = :Tipo "
    " GROUP BY C.DESCRICAO, C.NOME_CAMPO ORDER BY 3";

// Every component the window owns, however deep, and the window itself.
void ParaCadaComponente(ui::Component& raiz, const std::function<void(ui::Component&)>& fn) {
    std::vector<ui::Component*> todos{&raiz};
    for (size_t i = 0; i < todos.size(); ++i) {
        for (ui::Component* c : todos[i]->OwnedComponents()) todos.push_back(c);
        fn(*todos[i]);
    }
}

void AvisoPix(ui::Application* app, const std::string& texto) {
    if (app) app->MessageBox(texto, ".:: Opção Não Disponível ::.", ui::MB_ICONINFORMATION);
    core::SysAbort();
}

}  // namespace

const std::vector<TF_Titulo_Pagar_Detalhe_Modalidade::AbaBanco>& TF_Titulo_Pagar_Detalhe_Modalidade::AbasBanco() {
    static const std::vector<AbaBanco> abas{
        {1, "TabBrasil", "", "rgTipoLayoutBB", "edtCodBarBB", "lblCodBarBB"},
        {33, "TabSantander", "", "rgTipoLayoutSantander", "edtCodBarSantander", "lblCodBarSantander"},
        {41, "tabBanrisul", "", "rgpBanrisulTipoLayout", "edtBanrisulCodBarraTT", "lblBanrisulCodBarras"},
        {237, "TabBradesco", "outro", "rg_Linha_Barra", "ed_Codigo_Barra", "lb_Linha_Barra"},
        {237, "TabBradescoCNAB240", "CNAB 240", "rgTipoLayoutBradesco", "edtCodBarBradesco", "Label230"},
        {341, "TabItau", "", "rgTipoLayoutItau", "edtCodBarItau", "lblCodBarItau"},
        {356, "TabReal", "", "rgTipoLayoutReal", "edtCodBarReal", "lblCodBarReal"},
        {399, "TabHSBC", "", "rgTipoLayoutHSBC", "edtCodBarHSBC", "Label20"},
        {409, "TabUnibanco", "", "rgTipoLayoutUnb", "edtCodBarUnb", "lblCodBarUnb"},
        {422, "tabSafra", "", "rgpSafraTipoLayout", "edtSafraCodBarraTT", "lblSafraCodBarras"},
        {637, "tabSofisa", "", "rgpSofisaTipoLayout", "edtSofisaCodBarraTT", "lblSofisaCodBarras"},
        {745, "TabCitibank", "", "rgTipoLayoutCtb", "edtCodBarCtb", "lblCodBarCtb"},
        {756, "TbSSicoob", "", "RdGTipoLayoutSicoob", "EdtCodBarraSicoob", "Label296"}};
    return abas;
}

const ui::HandlerTable& TF_Titulo_Pagar_Detalhe_Modalidade::Handlers() {
    using T = TF_Titulo_Pagar_Detalhe_Modalidade;
    return forms::TituloPagarModalidadeHandlers<T>(nullptr);
}

TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(ui::Component* owner) : TF_DetailGrid2(owner) {
    forms::LoadTituloPagarModalidade(*this, &Handlers());
    // Every data-aware control but the slip-field grids and their value editors edits the title
    // editor's modality row.
    db::DataSource* linha = &Detalhe().FonteModalidades();
    titulo_pagar_modalidade::ParaCadaComponente(*this, [linha, grade = DS_Grid](ui::Component& c) {
        auto religa = [&](auto* x) {
            if (x && x->DataSource() != grade) x->SetDataSource(linha);
        };
        religa(dynamic_cast<ui::DBEdit*>(&c));
        religa(dynamic_cast<ui::DBRadioGroup*>(&c));
        religa(dynamic_cast<ui::DBMemo*>(&c));
        religa(dynamic_cast<ui::DBComboBox*>(&c));
        religa(dynamic_cast<ui::DBCheckBox*>(&c));
        religa(dynamic_cast<ui::DBLookupComboBox*>(&c));
    });
    // The fixed method lists come from one table, so the list and the codes cannot drift apart.
    for (const pagar::ListaMetodos& l : pagar::ListasMetodos())
        if (auto* combo = Find<ui::DBComboBox>(l.combo)) {
            combo->Items().Clear();
            for (const std::string& t : l.textos) combo->Items().Add(t);
        }
    GuardaEstadoProjetado();
    OnClose = [this, fecha = OnClose](ui::Component* s, ui::CloseAction& a) {
        if (fecha) fecha(s, a);
        if (a == ui::CloseAction::caNone) return;
        for (const auto& [botao, habilitado] : botoesTravados_) botao->SetEnabled(habilitado);
        botoesTravados_.clear();
    };
    ComPortLeitor.SetPort("COM2");
    ComDataPacketLeitor.OnPacket = [this](os::DataPacket& p, const std::string& t) { ComDataPacketLeitorPacket(p, t); };
    ComDataPacketLeitor.Attach(ComPortLeitor);
    ComPortLeitor.OnConnectionChange = [this](os::SerialPort&, bool ligado) {
        if (!ligado && vigiaLeitor_) ui::UnwatchDescriptor(vigiaLeitor_);
        if (!ligado) vigiaLeitor_ = 0;
        LuzesLeitor(ligado);
    };
    if (!F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade = this;
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
    ComPortLeitor.OnConnectionChange = nullptr;
    ComPortLeitor.Close();
    if (vigiaLeitor_) ui::UnwatchDescriptor(vigiaLeitor_);
    vigiaLeitor_ = 0;
    if (F_Titulo_Pagar_Detalhe_Modalidade == this) F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::GuardaEstadoProjetado() {
    titulo_pagar_modalidade::ParaCadaComponente(*this, [this](ui::Component& c) {
        auto* controle = dynamic_cast<ui::Control*>(&c);
        if (!controle || controle == this || controle == B_Grava || controle == B_Novo) return;
        int somenteLeitura = -1;
        if (auto* e = dynamic_cast<ui::CustomEdit*>(controle)) somenteLeitura = e->ReadOnly();
        if (auto* r = dynamic_cast<ui::DBRadioGroup*>(controle)) somenteLeitura = r->ReadOnly();
        projetado_.push_back({controle, controle->Enabled(), somenteLeitura, controle->GetColor()});
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::RestauraEstadoProjetado() {
    for (const EstadoProjetado& e : projetado_) {
        e.controle->SetEnabled(e.habilitado);
        e.controle->SetColor(e.cor);
        if (e.somenteLeitura < 0) continue;
        if (auto* edit = dynamic_cast<ui::CustomEdit*>(e.controle)) edit->SetReadOnly(e.somenteLeitura != 0);
        if (auto* r = dynamic_cast<ui::DBRadioGroup*>(e.controle)) r->SetReadOnly(e.somenteLeitura != 0);
    }
}

TituloEmEdicao& TF_Titulo_Pagar_Detalhe_Modalidade::Detalhe() const {
    return dynamic_cast<TituloEmEdicao&>(*Owner());
}

db::Query& TF_Titulo_Pagar_Detalhe_Modalidade::Linha() const {
    if (!MainTable) throw core::Exception("A modalidade não tem registro");
    return *MainTable;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::Editando() const {
    return MainTable && (MainTable->State() == titulo_pagar_modalidade::Estado::Insert || MainTable->State() == titulo_pagar_modalidade::Estado::Edit);
}

ui::TabSheet* TF_Titulo_Pagar_Detalhe_Modalidade::Aba(const AbaBanco& a) const {
    return const_cast<TF_Titulo_Pagar_Detalhe_Modalidade*>(this)->Find<ui::TabSheet>(a.aba);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(ui::Component* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    SQL_TipoDocUnb = titulo_pagar_modalidade::SqlTipoDocUnb();
    SQL_FilialCitiBank = titulo_pagar_modalidade::SqlFilialCitiBank();
    SQL_Boleto =
        " SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, "
        "'/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL";
}

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(ui::Component* Sender) {
    RestauraEstadoProjetado();
    FirstTabField = DBEdit2;
    MainTable = &Detalhe().Modalidades();
    // A same-holder DOC carries the title's purpose, not the row's.
    if (ListaTitulosPagarAberta()) {
        // Through no source, so the group lets go of the row's column before it takes the title's.
        auto* finalidade = AdrockRadioGroup4;
        finalidade->SetDataSource(nullptr);
        finalidade->SetDataSource(&ListaTitulosPagarAberta()->FonteTitulos());
    }
    const bool devolucao = ListaTitulosPagarAberta() && ListaTitulosPagarAberta()->UtilizaDevolucao() != 0;
    B_Novo->SetEnabled(!devolucao);
    db::Query& m = Linha();
    if (m.State() == titulo_pagar_modalidade::Estado::Edit) leiaute_pagfor = m.FieldByName("LEIAUTE_PAGFOR").AsString();
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    Q_Grid->Close();
    const std::string modalidade = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    if (modalidade != "45" && modalidade != "47" && !m.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull()) {
        try {
            m.FieldByName("BANCO_CREDITO").SetValue(
                RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value()));
        } catch (const std::exception&) {
            // The name is shown for the person only.
        }
    }
    for (const AbaBanco& a : AbasBanco()) {
        if (auto* e = Find<ui::Edit>(a.entrada)) e->SetText("");
        if (auto* g = Find<ui::RadioGroup>(a.grupoLeiaute)) g->SetItemIndex(0);
    }
    const std::string metodo = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    if (TabBradesco->TabVisible()) ArrumaPagfor(metodo, false);
    if (TabHSBC->TabVisible()) ArrumaHsbc(metodo, false);
    TabPix->SetTabVisible(false);
    SetaFormaLancamentoBB();
    ConfiguraModalidadeBanco();
    if (m.State() == titulo_pagar_modalidade::Estado::Insert) PreencheContaFornecedor();
    LimpaColunasDoPix();
    B_AtualizaCadForn->SetEnabled(titulo_pagar_modalidade::Numero(Detalhe().TituloEditado()->FieldByName("CODIGO_FAVORECIDO").Value()) == 0);
    if (Detalhe().NotaEntradaFechada()) TravaNotaFechada();
    if (titulo_pagar_modalidade::Numero(Detalhe().TituloEditado()->FieldByName("CODIGO_FAVORECIDO").Value()) > 0) TravaFavorecido();
    NovoCodBanco = titulo_pagar_modalidade::Numero(m.FieldByName("CODIGO_BANCO_FORNECEDOR").Value());
    ConfiguraLeitor();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PreencheContaFornecedor() {
    db::Query& m = Linha();
    const core::Variant fornecedor = Detalhe().TituloEditado()->FieldByName("CODIGO_FORNECEDOR").Value();
    for (const auto& [coluna, cadastro] : titulo_pagar_modalidade::kContaFornecedor) {
        if (!titulo_pagar_modalidade::Vazio(m.FieldByName(coluna).AsString())) continue;
        try {
            const core::Variant v = RetornaCampo("ORVEX_MAT.Fornecedor", cadastro, "Codigo_Fornecedor", "", fornecedor);
            if (!v.IsNull()) m.FieldByName(coluna).SetValue(v);
        } catch (const std::exception&) {
            // One column the register cannot give leaves the others to try.
        }
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaColunasDoPix() {
    db::Query& m = Linha();
    const std::string modalidade = m.FieldByName("MODALIDADE_PAGAMENTO").AsString();
    const bool pix = modalidade == "45", qrCode = modalidade == "47" && m.State() == titulo_pagar_modalidade::Estado::Edit;
    if (!pix && !qrCode) return;
    // A Banrisul transfer to "Dados Bancários" pays the account itself.
    const bool pagaConta = pix && titulo_pagar_modalidade::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value()) == 41 &&
                           m.FieldByName("TIPO_CHAVE").AsString() == "05";
    if (!pagaConta)
        for (const char* c : titulo_pagar_modalidade::kColunasConta) m.FieldByName(c).Clear();
    if (pix) m.FieldByName("PIX_QRCODE").Clear();
    if (qrCode) {
        m.FieldByName("TIPO_CHAVE").Clear();
        m.FieldByName("CHAVE_PIX").Clear();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TravaNotaFechada() {
    HabilitaControles(PageControl1, false);
    for (ui::Control* c : Controles{B_Novo, B_Grava})
        if (botoesTravados_.size() < 2) botoesTravados_.push_back({c, c->Enabled()});
    for (ui::Control* c : std::initializer_list<ui::Control*>{DBEdit2, B_PesquisaBanco, B_CadastraBanco, B_Novo, B_Grava,
                                                              B_AtualizaCadForn, B_Leitor})
        c->SetEnabled(false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TravaFavorecido() {
    titulo_pagar_modalidade::ParaCadaComponente(*this, [](ui::Component& c) {
        if (auto* e = dynamic_cast<ui::DBEdit*>(&c)) {
            const std::string campo = e->DataField();
            if (std::any_of(std::begin(titulo_pagar_modalidade::kColunasFavorecido), std::end(titulo_pagar_modalidade::kColunasFavorecido),
                            [&](const char* coluna) { return core::text::SameText(campo, coluna); })) {
                e->SetReadOnly(true);
                e->SetColor(ui::clBtnFace);
            }
        }
        if (auto* r = dynamic_cast<ui::DBRadioGroup*>(&c))
            if (core::text::SameText(r->DataField(), "TIPO_PESSOA_FAVORECIDO")) r->SetReadOnly(true);
    });
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
    const bool aberta = MainTable && MainTable->Active();
    const double banco = aberta ? titulo_pagar_modalidade::Numero(MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").Value()) : 0;
    for (const AbaBanco& a : AbasBanco()) {
        const std::string leiaute(a.leiaute);
        const bool doLeiaute = leiaute.empty() || (leiaute == "CNAB 240") == (leiaute_pagfor == "CNAB 240");
        ui::TabSheet* aba = Aba(a);
        aba->SetTabVisible(aberta && banco == a.banco && doLeiaute);
        if (aba->TabVisible()) PageControl1->SetActivePage(aba);
    }
    V_ModalidadePagamento.clear();
    if (aberta && pagar::FamiliasDoBanco(static_cast<int>(banco))) AbreListasBanco();
    ConfiguraModalidadeBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoFornecedorDoTitulo() {
    db::Query& m = Linha();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(titulo_pagar_modalidade::kSqlBancoFornecedor);
    q.ParamByName("titulo").SetValue(m.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    q.ParamByName("titulo_modalidade").SetValue(m.FieldByName("ID_TITULO_PAGAR_MODALIDADE").Value());
    q.Open();
    if (q.IsEmpty()) return;
    db::Field& banco = m.FieldByName("CODIGO_BANCO_FORNECEDOR");
    const bool somenteLeitura = banco.ReadOnly();
    if (!somenteLeitura && (m.State() == titulo_pagar_modalidade::Estado::Edit || banco.IsNull())) banco.SetValue(q.Fields(0).Value());
    m.FieldByName("BANCO_CREDITO").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(ui::Component*) {
    db::Query& m = Linha();
    const core::Variant banco = m.FieldByName("CODIGO_BANCO_MODALIDADE").Value();
    if (titulo_pagar_modalidade::Numero(banco) != 0) {
        if (Editando()) BancoFornecedorDoTitulo();
        const char* remessa = " REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ";
        m.FieldByName("BANCO_MODALIDADE").SetValue(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", remessa, banco));
        const core::Variant leiaute = RetornaCampo("ORVEX_FIN.BANCO", "LEIAUTE_PAGFOR", "CODIGO_BANCO", remessa, banco);
        leiaute_pagfor = leiaute.IsNull() ? "" : leiaute.AsString();
        if (titulo_pagar_modalidade::Vazio(leiaute_pagfor)) {
            ui::MessageDlg("Banco não Localizado! Por favor, verifique!", ui::MsgDlgType::mtError, ui::mbOK);
            for (const AbaBanco& a : AbasBanco()) Aba(a)->SetTabVisible(false);
            core::SysAbort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == 114) B_PesquisaBancoClick(B_PesquisaBanco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_PesquisaBancoClick(ui::Component*) {
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    TF_PesquisaGlobal& d = *F_PesquisaGlobal;
    d.Query->Close();
    d.Query->SetDatabaseName("Data_Base");
    d.Query->SQL().SetText(titulo_pagar_modalidade::kSqlPesquisaBanco);
    d.ResultField = 2;
    d.WordSearch = true;
    const core::Variant escolhido = d.Open();
    if (escolhido.IsNull() || escolhido.AsString().empty()) return;
    Linha().FieldByName("CODIGO_BANCO_MODALIDADE").SetValue(escolhido);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_CadastraBancoClick(ui::Component*) {
    AbreJanelaRegistrada("TF_Banco", true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(ui::Component*) { ConfiguraModalidadeBanco(); }

void TF_Titulo_Pagar_Detalhe_Modalidade::LayoutBoletoClick(ui::Component* Sender) {
    auto* grupo = dynamic_cast<ui::RadioGroup*>(Sender);
    if (!grupo) return;
    for (const AbaBanco& a : AbasBanco())
        if (grupo->Name() == a.grupoLeiaute)
            if (auto* rotulo = Find<ui::Label>(a.rotulo); rotulo && grupo->ItemIndex() >= 0)
                rotulo->SetCaption(grupo->Items()[grupo->ItemIndex()]);
    MostraCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCamposBoleto() {
    db::Query& m = Linha();
    const double banco = titulo_pagar_modalidade::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value());
    // Bradesco reads its first tab's group whatever its layout.
    const auto aba = std::find_if(AbasBanco().begin(), AbasBanco().end(), [&](const AbaBanco& a) { return a.banco == banco; });
    if (aba == AbasBanco().end()) return;
    auto* grupo = Find<ui::RadioGroup>(aba->grupoLeiaute);
    if (!grupo || m.FieldByName("ID_TIPO_CODBAR").IsNull()) return;
    db::Query config;
    config.SetDatabaseName("Data_Base");
    config.SQL().SetText(titulo_pagar_modalidade::kSqlConfigBoleto);
    config.ParamByName("Id_Tipo_CodBar").SetValue(m.FieldByName("ID_TIPO_CODBAR").Value());
    config.ParamByName("Tipo").SetValue(core::Variant(grupo->ItemIndex()));
    config.Open();
    Q_Grid->Close();
    if (config.IsEmpty()) return;
    // Each field is one row of constants, every value a bound parameter.
    std::string sql;
    std::vector<std::pair<std::string, core::Variant>> valores;
    const core::FormatSettings& fs = core::FormatSettings::PtBR();
    for (int n = 1; !config.Eof(); config.Next(), ++n) {
        const std::string nome = config.FieldByName("NOME_CAMPO").AsString();
        const db::Field& coluna = m.FieldByName(nome);
        std::string valor = coluna.IsNull() ? "" : coluna.AsString();
        if (!coluna.IsNull() && coluna.DataType() == db::FieldType::Float)
            valor = core::text::FormatFloat("0.##", coluna.AsFloat(), fs);
        if (valor.empty()) valor = " ";
        const std::string k = std::to_string(n);
        sql += (sql.empty() ? " SELECT /*PRG #6018 */ " : " UNION ALL SELECT ");
        // A value sized by its own text (one blank on an empty row) would refuse what the clerk
        // types: the column is as wide as the longest slip text, a typeable line.
        sql += ":D" + k + " DESCRICAO_CAMPO, CAST(:V" + k + " AS VARCHAR2(47)) VALOR_CAMPO, :N" + k +
               " NOME_CAMPO FROM DUAL";
        valores.push_back({"D" + k, config.FieldByName("DESCRICAO").Value()});
        valores.push_back({"V" + k, core::Variant(valor)});
        valores.push_back({"N" + k, core::Variant(nome)});
    }
    Q_Grid->SQL().SetText(sql);
    for (const auto& [p, v] : valores) Q_Grid->ParamByName(p).SetValue(v);
    Q_Grid->Open();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    if (!MainTable || !Editando() || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
    auto copia = [this] {
        const std::string nome = core::text::Trim(Q_Grid->FieldByName("NOME_CAMPO").AsString());
        if (!nome.empty()) Linha().FieldByName(nome).SetAsString(Q_Grid->FieldByName("VALOR_CAMPO").AsString());
    };
    if (!todosCampos) return copia();
    Q_Grid->DisableControls();
    try {
        for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) copia();
        Q_Grid->Last();
    } catch (...) {
        Q_Grid->EnableControls();
        throw;
    }
    Q_Grid->EnableControls();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CampoBoletoExit(ui::Component*) { SetaValorCampoBoleto(false); }
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert(db::DataSet&) { core::SysAbort(); }
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll(db::DataSet&) { SetaValorCampoBoleto(false); }
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll(db::DataSet&) { SetaValorCampoBoleto(false); }

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
    db::Query& m = Linha();
    if (titulo_pagar_modalidade::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value()) == 41) {
        const bool metodoPix = m.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45";
        if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && !metodoPix)
            titulo_pagar_modalidade::AvisoPix(GetApplication(),
                     "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
        if (metodoPix) {
            const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
            if (tipo < 0)
                titulo_pagar_modalidade::AvisoPix(GetApplication(), "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório "
                                           "o campo \"Tipo PIX\" prenchido! Por favor verifique");
            if (tipo <= 3 && titulo_pagar_modalidade::Vazio(edt_Banrisul_chave_pix->Text()))
                titulo_pagar_modalidade::AvisoPix(GetApplication(), "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório "
                                           "o campo \"CHAVE PIX\" prenchido! Por favor verifique");
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(ui::Component* Sender) {
    db::Query& m = Linha();
    if (m.FieldByName("MODALIDADE_PAGAMENTO").AsString() == "45") ChavePixExit(DBM_chave_pix);
    if (!ListaTitulosPagarAberta() || ListaTitulosPagarAberta()->UtilizaDevolucao() != 1) return TF_DetailGrid2::B_GravaClick(Sender);
    try {
        if (m.State() == titulo_pagar_modalidade::Estado::Insert || m.State() == titulo_pagar_modalidade::Estado::Edit) m.Post();
        m.ApplyUpdates();
        m.CommitUpdates();
    } catch (...) {
        if (m.State() == titulo_pagar_modalidade::Estado::Browse && !m.IsEmpty()) m.Edit();
        throw;
    }
    Close();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(os::DataPacket&, const std::string& Packet) {
    const std::string codigo = core::text::Trim(Packet);
    if (!MainTable) return;
    db::Query& m = Linha();
    const auto entrada =
        pagar::EntradaDoLeitor(static_cast<int>(titulo_pagar_modalidade::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value())),
                               m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), leiaute_pagfor);
    if (!entrada) {
        ui::MessageDlg("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!", ui::MsgDlgType::mtError, ui::mbOK);
        return;
    }
    if (auto* e = Find<ui::CustomEdit>(*entrada)) e->SetText(codigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(ui::Component*) {
    db::Query& m = Linha();
    auto texto = [&m](const char* c) { return m.FieldByName(c).AsString(); };
    pagar::ContaModalidade c;
    c.fornecedor = titulo_pagar_modalidade::Numero(Detalhe().TituloEditado()->FieldByName("CODIGO_FORNECEDOR").Value());
    c.bancoModalidade = titulo_pagar_modalidade::Numero(m.FieldByName("CODIGO_BANCO_MODALIDADE").Value());
    c.modalidade = texto("MODALIDADE_PAGAMENTO");
    c.banco = texto("CODIGO_BANCO_FORNECEDOR");
    c.agencia = texto("CODIGO_AGENCIA_FORNECEDOR");
    c.digitoAgencia = texto("DIGITO_AGENCIA_FORNECEDOR");
    c.conta = texto("CONTA_CORRENTE_FORNECEDOR");
    c.digitoConta = texto("DIGITO_CONTA_FORNECEDOR");
    c.tipoChave = texto("TIPO_CHAVE");
    c.chavePix = texto("CHAVE_PIX");
    pagar::AtualizaCadastroFornecedor(c);
}
