#include "invoices/incoming/NotaEntrada.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <vector>

#include "framework/Funcoes.h"
#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/Consultas.h"
#include "invoices/incoming/NFe.h"
#include "invoices/incoming/NotaEntradaDetalhe.h"
#include "invoices/incoming/NotaEntrada.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/os/TextFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"
#include "platform/ui/Menus.h"

TF_NotaEntrada* F_NotaEntrada = nullptr;

ListaNotasEntrada* ListaNotasEntradaAberta() { return F_NotaEntrada; }

namespace {

// Reopens a dataset with one parameter.
void AbreComChave(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

using notas::Consulta;
using notas::Executa;
using notas::Numero;
using notas::Recusa;

const char* const kFiltros[] = {"WHERE AUTOMATICA = 0 AND SITUACAO NOT IN ('C','R')",
                                "WHERE AUTOMATICA = 1 AND SITUACAO NOT IN ('C','R')", " WHERE SITUACAO = 'C'",
                                " WHERE SITUACAO = 'R'"};

// What the list's update object writes: the editor posts the invoice header through it.
constexpr const char* kSqlAlteracao =
    "UPDATE ORVEX_MAT.NOTA_ENTRADA SET "
    "  CODIGO_EMPRESA = :CODIGO_EMPRESA, "
    "  SERIE = :SERIE, "
    "  ESPECIE = :ESPECIE, "
    "  DATA_EMISSAO = :DATA_EMISSAO, "
    "  DATA_ENTRADA = :DATA_ENTRADA, "
    "  DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, "
    "  VALOR_TOTAL = NVL(:VALOR_TOTAL, 0), "
    "  DESCONTOS = NVL(:DESCONTOS, 0), "
    "  TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0), "
    "  ORIGEM = :ORIGEM, "
    "  CONFERIDA = NVL(:CONFERIDA, 'N'), "
    "  VALOR_IPI = NVL(:VALOR_IPI, 0), "
    "  OBSERVACOES = :OBSERVACOES, "
    "  FRETE = NVL(:FRETE, 0), "
    "  SITUACAO = NVL(:SITUACAO, 'F'), "
    "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, "
    "  CODIGO_EMPENHO = :CODIGO_EMPENHO, "
    "  SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, "
    "  DOCUMENTO = :DOCUMENTO, "
    "  SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA, "
    "  ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, "
    "  ESPECIE_VOLUMES = :ESPECIE_VOLUMES, "
    "  PESO_BRUTO = :PESO_BRUTO, "
    "  PESO_LIQUIDO = :PESO_LIQUIDO, "
    "  CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, "
    "  NOTA_ENTRADA = :NOTA_ENTRADA, "
    "  COMPLEMENTO = :COMPLEMENTO, "
    "  TIPO = :TIPO, "
    "  OBSERVACOES_ADICIONAIS = :OBSERVACOES_ADICIONAIS, "
    "  IMPRESSAO_BASE_ICMS = :IMPRESSAO_BASE_ICMS, "
    "  PLACA_VEICULO = :PLACA_VEICULO, "
    "  UF_PLACA = :UF_PLACA, "
    "  UF = TRIM(:UF), "
    "  NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO, "
    "  ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO, "
    "  CODIGO_INDICE = :CODIGO_INDICE, "
    "  TIPO_FRETE = :TIPO_FRETE, "
    "  NUMERO_LOTE = :NUMERO_LOTE, "
    "  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, "
    "  CODIGO_CONDICAO_PAGAMENTO = :CODIGO_CONDICAO_PAGAMENTO, "
    "  ACERTO_PESSOA_JURIDICA = :ACERTO_PESSOA_JURIDICA "
    " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA ";
constexpr const char* kSqlInclusao =
    "INSERT INTO ORVEX_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, SENHA, USO_INTERNO, "
    "  CODIGO_EMPRESA, SERIE, ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, "
    "  TOTAL_PRODUTOS, ORIGEM, CONFERIDA, VALOR_IPI, OBSERVACOES, FRETE, SITUACAO, CODIGO_OBJETO_CUSTO, "
    "  CODIGO_EMPENHO, SEQUENCIAL_CATEGORIA_ENTRADA, DOCUMENTO, SEQUENCIAL_TRANSPORTADORA, ID_PROPRIEDADE_RURAL, ESPECIE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO, "
    "  CODIGO_FORNECEDOR, NOTA_ENTRADA, COMPLEMENTO, TIPO, OBSERVACOES_ADICIONAIS, IMPRESSAO_BASE_ICMS, PLACA_VEICULO, UF_PLACA, "
    "  UF, NUMERO_COMPLEMENTO, ID_ORDEM_COMPRA_GADO, CODIGO_INDICE, TIPO_FRETE, NUMERO_LOTE, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, ACERTO_PESSOA_JURIDICA) "
    "VALUES (:SEQUENCIAL_NOTA_ENTRADA, :SENHA, :USO_INTERNO, "
    "  :CODIGO_EMPRESA, :SERIE, :ESPECIE, TRUNC(:DATA_EMISSAO), TRUNC(:DATA_ENTRADA), :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS, "
    "  NVL(:TOTAL_PRODUTOS, 0), :ORIGEM, NVL(:CONFERIDA, 'N'), NVL(:VALOR_IPI, 0), :OBSERVACOES, NVL(:FRETE, 0), NVL(:SITUACAO, 'F'), :CODIGO_OBJETO_CUSTO, "
    "  :CODIGO_EMPENHO, :SEQUENCIAL_CATEGORIA_ENTRADA, :DOCUMENTO, :SEQUENCIAL_TRANSPORTADORA, :ID_PROPRIEDADE_RURAL, :ESPECIE_VOLUMES, :PESO_BRUTO, :PESO_LIQUIDO, "
    "  :CODIGO_FORNECEDOR, :NOTA_ENTRADA, :COMPLEMENTO, :TIPO, :OBSERVACOES_ADICIONAIS, :IMPRESSAO_BASE_ICMS, :PLACA_VEICULO, :UF_PLACA, "
    "  TRIM(:UF), :NUMERO_COMPLEMENTO, :ID_ORDEM_COMPRA_GADO, :CODIGO_INDICE, :TIPO_FRETE, :NUMERO_LOTE, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_CONDICAO_PAGAMENTO, :ACERTO_PESSOA_JURIDICA) ";
constexpr const char* kSqlExclusao =
    "DELETE FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA ";

const char* const kMensagemGrupoIcms =
    "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa";

}  // namespace

const ui::HandlerTable& TF_NotaEntrada::Handlers() {
    return forms::NotaEntradaHandlers<TF_NotaEntrada>(nullptr);
}

TF_NotaEntrada::TF_NotaEntrada(ui::Component* owner) : TCF_NotaEntrada(owner) {
    forms::LoadNotaEntrada(*this, &Handlers());
    DBGrid1->SetDataSource(DS_MainTable);  // the base's source has no name a description could give
    // Several invoices are cancelled or printed at once (the description has no grid options).
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgRowSelect | ui::dgMultiSelect);
    MainTable->SetSQL(Q_BacMainTable->SQL());
    UPD_MainTable->ModifySQL().SetText(kSqlAlteracao);
    UPD_MainTable->InsertSQL().SetText(kSqlInclusao);
    UPD_MainTable->DeleteSQL().SetText(kSqlExclusao);
    // The base opens the list on show, before the company combo is set.
    auto aberturaBase = MainTable->BeforeOpen;
    MainTable->BeforeOpen = [this, aberturaBase](db::DataSet& d) {
        if (aberturaBase) aberturaBase(d);
        MainTable->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    };
    auto depoisDeAbrir = MainTable->AfterOpen;
    MainTable->AfterOpen = [this, depoisDeAbrir](db::DataSet& d) {
        if (depoisDeAbrir) depoisDeAbrir(d);
        for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                              "PESO_BRUTO", "PESO_LIQUIDO"})
            MainTable->FieldByName(c).SetDisplayFormat("###,###,##0.00");
    };
    MainTable->AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->AfterScroll = [this](db::DataSet& d) { MainTableAfterScroll(d); };
    MainTable->BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    DBLookupComboBox1->OnCloseUp = [this](ui::Component* s) { B_LocalizaClick(s); };
    DBGrid1->OnDrawColumnCell = [this](ui::Component*, const ui::Rect&, int, ui::Column*, ui::GridDrawState estado) {
        ui::GridCanvas& tela = DBGrid1->Canvas();
        if ((estado & ui::gdSelected) && DBGrid1->Focused()) {
            tela.Style.Font.FontColor = ui::clWhite;
            return;
        }
        if (!MainTable->Active() || MainTable->IsEmpty()) return;
        const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
        if (situacao == "C")
            tela.Style.Font.FontColor = ui::clRed;
        else if (situacao == "R")
            tela.Style.Font.FontColor = static_cast<ui::Color>(10853917);
        else
            tela.Style.Font.FontColor =
                MainTable->FieldByName("AUTOMATICA").AsInteger() == 1 ? ui::clBlue : ui::clGreen;
    };
    tipo_nota = "NE";
}

TF_NotaEntrada::~TF_NotaEntrada() {
    if (F_NotaEntrada == this) F_NotaEntrada = nullptr;
}

double TF_NotaEntrada::Empresa() const {
    return Q_Empresa->Active() && !Q_Empresa->IsEmpty() ? Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat()
                                                        : Numero(RetornaEmpresa());
}

void TF_NotaEntrada::AbreParametros() {
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    Q_Parametros->Open();
}

bool TF_NotaEntrada::LinhaAtiva() const {
    if (!MainTable->Active() || MainTable->IsEmpty()) return false;
    const std::string s = MainTable->FieldByName("SITUACAO").AsString();
    return s != "C" && s != "R";
}

std::vector<db::Bookmark> TF_NotaEntrada::Selecionadas() {
    std::vector<db::Bookmark> r;
    const ui::BookmarkList& selecao = DBGrid1->SelectedRows();
    for (int i = 0; i < selecao.Count(); ++i) r.push_back(selecao.Items(i));
    return r;
}

void TF_NotaEntrada::FormShow(ui::Component* Sender) {
    TF_EntryGrid5::FormShow(Sender);
    const core::Variant empresa = RetornaEmpresa();
    const std::string sql =
        "SELECT UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR FROM ORVEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E";
    db::Query p;
    p.SetDatabaseName("Data_Base");
    p.SQL().SetText(sql);
    p.ParamByName("E").SetValue(empresa);
    p.Open();
    utiliza_nfe = p.IsEmpty() ? 0 : p.Fields(0).AsInteger();
    tipo_ambiente = p.IsEmpty() ? 0 : p.Fields(1).AsInteger();
    tipo_emissor = p.IsEmpty() ? 0 : p.Fields(2).AsInteger();
    plano_contas_unificado = static_cast<int>(Numero(RetornaConfig("plano_contas_unificado")));
    Q_Empresa->Close();
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(empresa);
    Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
    AbreParametros();
    if (Numero(Q_Parametros->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value()) == 0)
        ui::MessageDlg(std::string(kMensagemGrupoIcms) + core::text::FloatToStr(Empresa()) +
                           ".\rPara continuar faça a parametrização necessária.",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
    B_LocalizaClick(Sender);
    SQL_Exportacao = Q_Exportacao_Frete_Fenwora->SQL().Text();
    SQL_Somas = Q_SomaPesoNotas->SQL().Text();
    SQL_AcertoFormaPagamento = Q_AcertoFormaPagamento->SQL().Text();
    SQL_NFP_Acerto = Q_NFPAcerto->SQL().Text();
    SQL_PautaGadoAcerto = Q_PautaGadoAcerto->SQL().Text();
    SQL_NFPEspecieAcerto = Q_NFPEspecieAcerto->SQL().Text();
    SpeedButton2->SetEnabled(LinhaAtiva());
    tipo_nota = "NE";
    if (notaInicial != 0) PosicionaNaNota();
}

void TF_NotaEntrada::PosicionaNaNota() {
    const core::Variant nota(notaInicial);
    notaInicial = 0;
    ui::RadioButton* botoes[] = {RadioButton1, RadioButton2, RadioButton3, RbDenegadas};
    for (ui::RadioButton* b : botoes) {
        if (!b->Checked()) {
            b->SetChecked(true);
            B_LocalizaClick(b);
        }
        if (MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", nota)) return;
    }
    throw core::Exception("Nota de entrada " + core::text::FloatToStr(nota.AsFloat()) + " não encontrada na empresa " +
                          core::text::FloatToStr(Empresa()) + ".");
}

void TF_NotaEntrada::B_LocalizaClick(ui::Component* Sender) {
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable->Close();
    MainTable->SetSQL(Q_BacMainTable->SQL());
    UPD_MainTable->ModifySQL().SetText(kSqlAlteracao);
    UPD_MainTable->InsertSQL().SetText(kSqlInclusao);
    UPD_MainTable->DeleteSQL().SetText(kSqlExclusao);
    const ui::RadioButton* botoes[] = {RadioButton1, RadioButton2, RadioButton3, RbDenegadas};
    for (size_t i = 0; i < 4; ++i)
        if (botoes[i]->Checked()) SubstituiNoSQL(*MainTable, "/*FILTRO*/", kFiltros[i]);
    MainTable->Open();
    // The base enables "new" by the rights alone when the list opens.
    B_Novo->SetEnabled(!RadioButton2->Checked() && !NoInsert());
    Novo1->SetEnabled(B_Novo->Enabled());
    SpeedButton2->SetEnabled(LinhaAtiva());
}

void TF_NotaEntrada::DBLookupComboBox1CloseUp(ui::Component* Sender) { B_LocalizaClick(Sender); }

void TF_NotaEntrada::EditorClick(ui::Component* Sender) {
    F_NotaEntradaDetalhe = ui::Create<TF_NotaEntradaDetalhe>(this);
    struct Libera {
        ~Libera() {
            TF_NotaEntradaDetalhe* d = F_NotaEntradaDetalhe;
            F_NotaEntradaDetalhe = nullptr;
            if (d) d->Free();
        }
    } libera;
    if (Sender == B_Novo) {
        F_NotaEntradaDetalhe->NovoRegistro(MainTable);
    } else if (Sender == B_Exclui) {
        if (!LinhaAtiva()) return;
        int retorno = 0;
        F_NotaEntradaDetalhe->ExcluiRegistro(MainTable, true, retorno);
    } else {
        if (!MainTable->Active() || MainTable->IsEmpty()) return;
        F_NotaEntradaDetalhe->AlteraRegistro(MainTable);
    }
}

void TF_NotaEntrada::DBGrid1DblClick(ui::Component*) { EditorClick(B_Altera); }

void TF_NotaEntrada::RadioButtonClick(ui::Component* Sender) { B_LocalizaClick(Sender); }

void TF_NotaEntrada::MainTableAfterScroll(db::DataSet&) {
    const bool ativa = LinhaAtiva();
    SpeedButton2->SetEnabled(ativa);
    B_Exclui->SetEnabled(ativa && !NoDelete());
}

double TF_NotaEntrada::ProximoNumeroNF() {
    const double empresa = Empresa();
    Q_ParametroVendas->Close();
    Q_ParametroVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_ParametroVendas->Open();
    if (utiliza_nfe == 1 && tipo_ambiente == 1)
        return Numero(Consulta("SELECT ORVEX_MAT.GERAR_NUMERO_NFE(:E, :T) FROM DUAL",
                               {{"E", core::Variant(empresa)}, {"T", core::Variant(tipo_nota.empty() ? "NE" : tipo_nota)}}));
    const std::string calculo = core::text::Trim(RetornaConfig("CALCULO_FATURAMENTO").AsString());
    if (calculo != "METODO_C" && Numero(Q_ParametroVendas->FieldByName("CONTROLA_NUMERACAO_NOTA").Value()) != 0) {
        const bool devolucao = tipo_nota == "DEM";
        const core::Variant especie =
            Q_ParametroVendas->FieldByName(devolucao ? "ESPECIE_DEV_MATERIA_PRIMA" : "ESPECIE_MATERIA_PRIMA").Value();
        const core::Variant serie =
            Q_ParametroVendas->FieldByName(devolucao ? "SERIE_DEV_MATERIA_PRIMA" : "SERIE_MATERIA_PRIMA").Value();
        return Numero(Consulta(
                   "SELECT NVL(MAX(N), 0) + 1 FROM ("
                   " SELECT MAX(NOTA_SAIDA) N FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :E"
                   "   AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND SERIE = :SERIE"
                   " UNION ALL"
                   " SELECT MAX(NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :E AND ORIGEM IN ('F','D')"
                   "   AND UPPER(ESPECIE) = UPPER(:ESPECIE) AND SERIE = :SERIE)",
                   {{"E", core::Variant(empresa)}, {"ESPECIE", especie}, {"SERIE", serie}}));
    }
    return Numero(Consulta(
        "SELECT MAX(N.NOTA_ENTRADA + 1) FROM ORVEX_MAT.NOTA_ENTRADA N, ORVEX_PEC.PARAMETROS P"
        " WHERE P.CODIGO_EMPRESA = :E AND N.CODIGO_EMPRESA = :E AND N.SERIE = P.SERIE AND N.ORIGEM IN ('F','D')"
        "   AND N.DATA_EMISSAO = (SELECT MAX(M.DATA_EMISSAO) FROM ORVEX_MAT.NOTA_ENTRADA M"
        "                          WHERE M.CODIGO_EMPRESA = :E AND M.SERIE = P.SERIE AND M.ORIGEM IN ('F','E','D'))",
        {{"E", core::Variant(empresa)}}));
}

bool TF_NotaEntrada::NumeroNaGravacao() const { return utiliza_nfe == 1 && tipo_ambiente == 1; }

db::Query& TF_NotaEntrada::Notas() { return *MainTable; }
db::Query& TF_NotaEntrada::EmpresaEscolhida() { return *Q_Empresa; }
db::Query& TF_NotaEntrada::ParametrosEmpresa() { return *Q_Parametros; }
db::Query& TF_NotaEntrada::ContaContabil() { return *Q_ContaContabil; }
bool TF_NotaEntrada::NotasServico() const { return RadioButton1->Checked(); }
bool TF_NotaEntrada::NotasAutomaticas() const { return RadioButton2->Checked(); }
int TF_NotaEntrada::PlanoContasUnificado() const { return plano_contas_unificado; }

void TF_NotaEntrada::NumeraNova(db::Query& m) {
    num_nota = ProximoNumeroNF();
    // No number ending in six zeros is proposed (the emitter takes it for an empty one).
    const std::string texto = core::text::FloatToStr(num_nota);
    if (texto.size() > 6 && std::fmod(num_nota, 1000000.0) == 0) num_nota += 1;
    m.FieldByName("NOTA_ENTRADA").SetAsFloat(num_nota);
}

void TF_NotaEntrada::MainTableAfterInsert(db::DataSet&) {
    db::Query& m = *MainTable;
    Q_ParametroVendas->Close();
    Q_ParametroVendas->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    Q_ParametroVendas->Open();
    m.FieldByName("ESPECIE").SetValue(Q_ParametroVendas->FieldByName("ESPECIE_MATERIA_PRIMA").Value());
    m.FieldByName("SERIE").SetValue(Q_ParametroVendas->FieldByName("SERIE_MATERIA_PRIMA").Value());
    // In NF-e production the server's counter numbers the invoice when it is stored, inside the
    // saving transaction, so that a new row given up leaves the counter as it was.
    if (!NumeroNaGravacao()) NumeraNova(m);
    m.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_NOTA_ENTRADA"));
    m.FieldByName("SENHA").SetAsFloat(ProximaSequencia("ORVEX_MAT.SQ_SENHA_NOTA"));
    m.FieldByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    m.FieldByName("CONFERIDA").SetAsString("N");
    const core::DateTime hoje = DataServidor().DateOf();
    m.FieldByName("DATA_ENTRADA").SetAsDateTime(hoje);
    m.FieldByName("DATA_EMISSAO").SetAsDateTime(hoje);
    m.FieldByName("ORIGEM").SetAsString("F");
    for (const char* c : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_TOTAL",
                          "COMPLEMENTO", "ACERTO_PESSOA_JURIDICA"})
        m.FieldByName(c).SetAsFloat(0);
    m.FieldByName("CODIGO_INDICE").SetAsFloat(1);
    m.FieldByName("TIPO_FRETE").SetAsString("F");
    AbreParametros();
    m.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Q_Parametros->FieldByName("CATEGORIA_A_PRAZO").Value());
    m.FieldByName("OBSERVACOES").SetValue(Q_Parametros->FieldByName("OBSERVACAO_CORPO_NOTA").Value());
    m.FieldByName("OBSERVACOES_ADICIONAIS").SetValue(Q_Parametros->FieldByName("OBSERVACAO_ADICIONAL").Value());
    if (RadioButton1->Checked()) m.FieldByName("IMPRESSAO_BASE_ICMS").SetAsFloat(0);
}

void TF_NotaEntrada::MainTableBeforePost(db::DataSet&) {
    db::Query& m = *MainTable;
    const bool inserindo = m.State() == db::DataSetState::Insert;
    if (const TF_NotaEntradaDetalhe* editor = F_NotaEntradaDetalhe)
        m.FieldByName("TIPO").SetAsString(editor->CB_Devolucao->Checked()    ? "D"
                                          : editor->CB_Condenacao->Checked() ? "C"
                                                                             : "");
    const std::string calculo = core::text::Trim(RetornaConfig("CALCULO_FATURAMENTO").AsString());
    if (calculo == "METODO_C" && inserindo &&
        Numero(Consulta("SELECT COUNT(*) FROM ORVEX_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = :N AND CODIGO_EMPRESA = :E"
                        " AND ESPECIE = :ESPECIE AND SERIE = :SERIE AND ORIGEM = 'F'",
                        {{"N", m.FieldByName("NOTA_ENTRADA").Value()},
                         {"E", m.FieldByName("CODIGO_EMPRESA").Value()},
                         {"ESPECIE", m.FieldByName("ESPECIE").Value()},
                         {"SERIE", m.FieldByName("SERIE").Value()}})) > 0)
        Recusa("Nota de Entrada já Cadastrada!!", ui::MsgDlgType::mtWarning);
    // The state of the invoice is the state of the farm's city.
    const double propriedade = Numero(m.FieldByName("ID_PROPRIEDADE_RURAL").Value());
    if ((calculo == "METODO_C" || calculo == "METODO_F") && propriedade != 0)
        m.FieldByName("UF").SetAsString(core::text::Trim(
            Consulta("SELECT CI.UF FROM ORVEX_PEC.PROPRIEDADE_RURAL PR"
                     "  LEFT JOIN ORVEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE"
                     "  LEFT JOIN ORVEX_FIN.CEP C ON C.CEP = PR.CEP"
                     "  LEFT JOIN ORVEX_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE"
                     " WHERE PR.ID_PROPRIEDADE_RURAL = :P",
                     {{"P", core::Variant(propriedade)}})
                .AsString()));
    if (plano_contas_unificado == 1) ConfereContaContabil(m);
    const core::Variant categoria = m.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    if (!categoria.IsNull() &&
        Numero(Consulta("SELECT NVL(ATIVA, 1) FROM ORVEX_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :C",
                        {{"C", categoria}})) == 0)
        Recusa("Categoria de Entrada informada não está ativa! ");
    if (RadioButton2->Checked() && !categoria.IsNull()) {
        AbreParametros();
        if (categoria == Q_Parametros->FieldByName("CATEGORIA_A_PRAZO").Value() ||
            categoria == Q_Parametros->FieldByName("CATEGORIA_A_VISTA").Value())
            m.FieldByName("SITUACAO").SetAsString("F");
    }
    const bool numera = NumeroNaGravacao() && m.FieldByName("NOTA_ENTRADA").IsNull();
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && (inserindo || numera))
        Executa("BEGIN lock table /*PRG #3336*/ orvex_mat.nota_entrada, orvex_mat.nota_saida in exclusive mode; END;");
    if (numera) NumeraNova(m);
    const core::Variant entidade = m.FieldByName("ID_ENTIDADE").Value();
    if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0)
        Recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    const double transportadora = Numero(m.FieldByName("SEQUENCIAL_TRANSPORTADORA").Value());
    if (transportadora != 0) {
        const core::Variant e = RetornaCampo("ORVEX_VEN.TRANSPORTADORA", "ID_ENTIDADE", "SEQUENCIAL_TRANSPORTADORA", "",
                                             core::Variant(transportadora));
        if (!e.IsNull() && EntidadeAtiva(e.AsFloat()) == 0)
            Recusa("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ");
    }
}

void TF_NotaEntrada::verifica_conta_contabil(double codigo_empenho) {
    db::Query& m = *MainTable;
    db::Query& c = *Q_ContaContabil;
    c.Close();
    c.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
    c.ParamByName("CODIGO_EMPRESA").SetValue(m.FieldByName("CODIGO_EMPRESA").Value());
    c.Open();
    if (m.State() != db::DataSetState::Edit && m.State() != db::DataSetState::Insert) m.Edit();
    const double centro = c.IsEmpty() ? 0 : Numero(c.FieldByName("POSSUI_CENTRO_CUSTO").Value());
    const double objetos = c.IsEmpty() ? 0 : Numero(c.FieldByName("POSSUI_OBJETO_CUSTO").Value());
    const bool unico = centro == 1 && objetos == 1;
    if (unico || centro == 0) {
        m.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(unico ? c.FieldByName("CODIGO_OBJETO_CUSTO").Value() : core::Variant());
        m.FieldByName("DESCRICAO_OBJETO_CUSTO")
            .SetValue(unico ? c.FieldByName("DESCRICAO_OBJETO_CUSTO").Value() : core::Variant());
    }
    if (TF_NotaEntradaDetalhe* editor = F_NotaEntradaDetalhe) {
        const bool livre = !unico && centro != 0;
        editor->b_objetoCusto->SetEnabled(livre);
        editor->E_ObjetoCusto->SetReadOnly(!livre);
    }
}

// Under the unified chart of accounts the row's commitment names a ledger account of the company
// and its cost object one the account may be split over.
void TF_NotaEntrada::ConfereContaContabil(db::Query& m) {
    const core::Variant empenho = m.FieldByName("CODIGO_EMPENHO").Value();
    verifica_conta_contabil(TextoParaValor(empenho.IsNull() ? std::string() : empenho.AsString(), 0));
    db::Query& c = *Q_ContaContabil;
    const core::Variant objeto = m.FieldByName("CODIGO_OBJETO_CUSTO").Value();
    if (!c.IsEmpty() && Numero(c.FieldByName("POSSUI_OBJETO_CUSTO").Value()) >= 1 &&
        Numero(Consulta("SELECT COUNT(*) FROM ORVEX_GER.OBJETO_CUSTO OC, ORVEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                        " WHERE OC.CODIGO_OBJETO_CUSTO = :O AND OC.ATIVO = 1 AND X.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO"
                        "   AND X.CODIGO_CONTA_CONTABIL = :C",
                        {{"O", objeto}, {"C", c.FieldByName("CODIGO_CONTA_CONTABIL").Value()}})) == 0)
        Recusa("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    if ((c.IsEmpty() || Numero(c.FieldByName("POSSUI_CENTRO_CUSTO").Value()) == 0) && !objeto.IsNull())
        m.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    if (empenho.IsNull() || empenho.AsString().empty()) return;
    if (Numero(Consulta(
            "SELECT COUNT(*) FROM ORVEX_GER.EMPENHO EM, ORVEX_FIS.CONTA_CONTABIL CC"
            " WHERE TO_CHAR(EM.CODIGO_EMPENHO) = :C AND EM.ATIVO = 1 AND EM.TIPO_EMPENHO_FINANCEIRO = 1"
            "   AND CC.CONTA = EM.CODIGO_EMPENHO"
            "   AND (CC.CODIGO_EMPRESA = :E OR CC.CODIGO_EMPRESA IN"
            "        (SELECT F.CODIGO_EMPRESA FROM ORVEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :E))"
            "   AND ORVEX_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
            {{"C", core::Variant(empenho.AsString())}, {"E", m.FieldByName("CODIGO_EMPRESA").Value()}})) == 0)
        Recusa("Conta Contábil inválida, não pertencente á empresa ! É necessário configurá-la no cadastro de Plano de Contas! ");
}

void TF_NotaEntrada::SpeedButton2Click(ui::Component*) {
    if (!LinhaAtiva()) return;
    std::vector<double> chaves;
    const db::Bookmark atual = MainTable->GetBookmark();
    for (db::Bookmark b : Selecionadas()) {
        MainTable->GotoBookmark(b);
        chaves.push_back(MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    }
    MainTable->GotoBookmark(atual);
    auto listaChaves = [&] {
        LimpaClausulaIn(0);
        for (double c : chaves) InsereClausulaIn(0, core::Variant(c));
    };
    listaChaves();
    const double emitente = Numero(Consulta(
        "SELECT NVL(MIN(EMITENTE), 1) FROM ORVEX_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA IN"
        " (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"));
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && tipo_emissor == 1 && emitente == 0) {
        ui::MessageDlg("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvex.", ui::MsgDlgType::mtInformation,
                       ui::mbOK);
        return;
    }
    const core::Variant atualChave = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    const bool automatica =
        Numero(Consulta("SELECT DECODE(COUNT(1), 0, 0, 1) FROM ORVEX_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
                        {{"N", atualChave}})) == 1;
    if (automatica) {
        const bool reimprime = ui::MessageDlg("Gerar uma nova nota para reimpressão?", ui::MsgDlgType::mtConfirmation,
                                              ui::mbYes | ui::mbNo) == ui::mrYes;
        Executa("BEGIN orvex_pec.pkg_acerto.cancelar_nota(:p_sequencial_nota_entrada, :p_resposta); END;",
                {{"p_sequencial_nota_entrada", atualChave}, {"p_resposta", core::Variant(static_cast<int64_t>(reimprime))}});
        B_LocalizaClick(nullptr);
        return;
    }
    if (chaves.empty()) Recusa("É necessário selecionar a(s) nota(s) que deseja cancelar!", ui::MsgDlgType::mtWarning);
    listaChaves();
    // Titles already paid would vanish with the invoice: such invoices are not cancelled.
    if (Numero(Consulta("SELECT COUNT(*) FROM ORVEX_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_NOTA_ENTRADA IN"
                        " (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0)"
                        " AND ORVEX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) > 0")) > 0)
        Recusa("Atenção! Existem títulos liquidados para a(s) nota(s) selecionada(s). Cancelamento não permitido!",
               ui::MsgDlgType::mtWarning);
    if (ui::MessageDlg("Deseja realmente cancelar a(s) nota(s) selecionada(s), e fazer a exclusão dos títulos "
                       "relacionados à ela?",
                       ui::MsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    Executa(
        "BEGIN"
        "  UPDATE ORVEX_MAT.NOTA_ENTRADA SET SITUACAO = 'C'"
        "   WHERE SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0);"
        "  DELETE FROM ORVEX_FIN.TITULO_PAGAR"
        "   WHERE SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0);"
        "  COMMIT;"
        "END;");
    B_LocalizaClick(nullptr);
    ui::MessageDlg("Nota(s) cancelada(s) com sucesso!", ui::MsgDlgType::mtInformation, ui::mbOK);
}

void TF_NotaEntrada::AbreDadosImpressao(const core::Variant& chave) {
    for (db::Query* q : {Q_Acerto, Q_Icm, Q_Ipi, Q_Titulo_Pagar, Q_TranspAvulsa, Q_ImpostoRenda})
        AbreComChave(*q, "SEQUENCIAL_NOTA_ENTRADA", chave);
    AbreComChave(*Q_UFEmpresa, "CODIGO_EMPRESA", core::Variant(Empresa()));
    AbreComChave(*Q_Impressao_Nota, "SEQUENCIAL_NOTA_ENTRADA", chave);
}

int TF_NotaEntrada::VerificaDestacaFunrural() {
    AbreParametros();
    const core::Variant nota = Q_Parametros->FieldByName("DESTACA_FUNRURAL_NOTA").Value();
    if (Numero(nota) == 1) return 1;
    const core::Variant pecuarista =
        Consulta("SELECT NVL(P.DESTACA_FUNRURAL, 0) FROM ORVEX_PEC.PECUARISTA P, ORVEX_VEN.ENTIDADE E"
                 " WHERE E.ID_ENTIDADE = P.ID_ENTIDADE AND E.CODIGO_ENTIDADE = TO_CHAR(:F)",
                 {{"F", Q_Impressao_Nota->Active() ? Q_Impressao_Nota->FieldByName("CODIGO_FORNECEDOR").Value() : core::Variant()}});
    return static_cast<int>(Numero(pecuarista.IsNull() ? nota : pecuarista));
}

void TF_NotaEntrada::B_PrintClick(ui::Component* Sender) {
    TF_EntryGrid5::B_PrintClick(Sender);
    AbreParametros();
    if (Numero(Q_Parametros->FieldByName("SEQUENCIAL_GRUPO_ICMS").Value()) == 0)
        Recusa(std::string(kMensagemGrupoIcms) + core::text::FloatToStr(Empresa()) +
                   ".\rPara continuar faça a parametrização necessária.",
               ui::MsgDlgType::mtWarning);
    RDprint.Tag = 0;
    const std::vector<db::Bookmark> linhas = Selecionadas();
    if (linhas.empty()) Recusa("ATENÇÃO: É necessário selecionar a(s) nota(s) !", ui::MsgDlgType::mtWarning);
    const bool brasil = Numero(Consulta("SELECT COUNT(*) FROM ORVEX_FIS.EMPRESA E, ORVEX_FIS.PAIS P"
                                        " WHERE P.ID_PAIS = E.ID_PAIS AND P.CODIGO_PAIS = '55' AND E.CODIGO_EMPRESA = :E",
                                        {{"E", core::Variant(Empresa())}})) > 0;
    for (db::Bookmark b : linhas) {
        MainTable->GotoBookmark(b);
        const core::Variant chave = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
        numero_nota = MainTable->FieldByName("NOTA_ENTRADA").AsFloat();
        if (brasil) {
            AbreComChave(*Q_Tributacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
            if (Q_Tributacao->IsEmpty())
                Recusa("Não foi incluído a Tributação de ICMS/IPI para a nota " + core::text::FloatToStr(numero_nota) +
                       ". Verifique!",
                       ui::MsgDlgType::mtWarning);
        }
        AbreDadosImpressao(chave);
        const bool pessoaJuridica = MainTable->FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger() == 1;
        if (!pessoaJuridica && utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2)) {
            std::array<int, TF_NFe::kMaximoNotas> notas{};
            notas[0] = static_cast<int>(chave.AsFloat());
            ChamaNFe(this, notas, 1, -1, "FE");
        }
        if (!(utiliza_nfe == 0 || tipo_ambiente == 2 || pessoaJuridica)) continue;
        try {
            const std::string nome = core::text::Trim(RetornaConfig("IMPRIME_NOTA_SERVICO_GADO").AsString());
            ProcuraProcedimentoImpressao(nome)(*this, chave.AsFloat());
        } catch (const ErroCarregandoDll&) {
            ui::MessageDlg("Não foi possível executar a impressão da(s) nota(s)!", ui::MsgDlgType::mtError, ui::mbOK);
        }
    }
}

namespace {

// A text between double quotes, padded or cut to its width, and its comma.
std::string Aspas(const std::string& texto, int largura) { return "\"" + AlinhaEsquerdaCorta(texto, largura) + "\","; }

// Numbers of the freight line: "." as the decimal separator, whatever the workstation uses.
std::string NumeroFrete(const db::Field& f) {
    core::FormatSettings fs = core::FormatSettings::PtBR();
    fs.DecimalSeparator = '.';
    return core::text::FloatToStr(f.AsFloat(), fs);
}

}  // namespace

void TF_NotaEntrada::B_Pesquisa_PrincipalClick(ui::Component*) {
    const std::vector<db::Bookmark> linhas = Selecionadas();
    if (linhas.empty()) Recusa("ATENÇÃO: É necessário selecionar a(s) nota(s) !", ui::MsgDlgType::mtWarning);
    LimpaClausulaIn(0);
    const db::Bookmark atual = MainTable->GetBookmark();
    for (db::Bookmark b : linhas) {
        MainTable->GotoBookmark(b);
        InsereClausulaIn(0, MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    }
    MainTable->GotoBookmark(atual);

    db::Query& q = *Q_Exportacao_Frete_Fenwora;
    q.Close();
    q.SQL().SetText(SQL_Exportacao.empty() ? q.SQL().Text() : SQL_Exportacao);
    q.SQL().Add(" AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0) ");
    q.SQL().Add(" ORDER BY NOTA_ENTRADA.NOTA_ENTRADA ");
    q.Open();
    if (q.IsEmpty()) Recusa("Não há dados Suficientes para a geração do Arquivo!!!");

    auto texto = [&](const char* c) { return q.FieldByName(c).AsString(); };
    std::string linha = AlinhaEsquerdaCorta(texto("CODIGO_EMPRESA"), 2) + "," +
                        AlinhaEsquerdaCorta(texto("NOTA_ENTRADA"), 6) + ",";
    if (q.RecordCount() == 1) {
        linha += Aspas(texto("RAZAO_SOCIAL"), 40) + Aspas(texto("ENDERECO"), 40) + Aspas(texto("CIDADE"), 20) +
                 Aspas(texto("INSCRICAO_ESTADUAL"), 20) + Aspas(texto("CNPJ"), 18) + Aspas(texto("PLACA"), 8);
    } else {
        for (int largura : {40, 40, 20}) linha += AlinhaEsquerdaCorta("\"DIVERSOS", largura) + "\",";
        for (int largura : {20, 18}) linha += AlinhaEsquerdaCorta("\"", largura) + "\",";
        linha += AlinhaEsquerdaCorta("\"DIVERSOS", 8) + "\",";
    }
    linha += Aspas(texto("UF"), 2) + Aspas(texto("ESPECIE_VOLUMES"), 20) + Aspas("LENHA", 20) +
             Aspas(texto("TIPO_FRETE"), 1) + Aspas(texto("UF_TRANSPORTADORA"), 2) +
             AlinhaEsquerdaCorta(texto("CIDADE_TRANSPORTADORA"), 20) + "\"," + Aspas(texto("EMISSAO"), 10) +
             NumeroFrete(q.FieldByName("SOMA_QUANTIDADE_VOLUMES")) + "," +
             NumeroFrete(q.FieldByName("SOMA_PESO_LIQUIDO")) + "," + NumeroFrete(q.FieldByName("SOMA_VALOR_TOTAL"));

    // Written aside and moved in place when complete, so a failure leaves the last file as it was.
    const std::string servidor = Instalacao().servidorFrete;
    const std::filesystem::path pasta =
        std::filesystem::path(servidor.empty() ? "." : servidor) / "PUBLICO" / "IMPORTS" / "FATSAIDA";
    const std::filesystem::path arquivo = pasta / "FRETENFE.TXT", antigo = pasta / "FRETENFE.OLD",
                                temporario = pasta / "FRETENFE.TMP";
    try {
        os::TextFile saida;
        saida.AssignFile(temporario.string());
        saida.Rewrite();
        saida.WriteLn(linha);
        saida.CloseFile();
        if (std::filesystem::exists(arquivo)) {
            std::filesystem::remove(antigo);
            std::filesystem::rename(arquivo, antigo);
        }
        std::filesystem::rename(temporario, arquivo);
    } catch (const std::filesystem::filesystem_error& e) {
        std::error_code ignora;
        std::filesystem::remove(temporario, ignora);
        throw core::Exception(e.what());
    } catch (...) {
        std::error_code ignora;
        std::filesystem::remove(temporario, ignora);
        throw;
    }
    ui::MessageDlg("Arquivo Gerado com Sucesso!!!", ui::MsgDlgType::mtInformation, ui::mbOK);
}
