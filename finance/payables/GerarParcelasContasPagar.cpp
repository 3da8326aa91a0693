#include "finance/payables/GerarParcelasContasPagar.h"

#include <optional>

#include "finance/payables/GerarParcelasContasPagar.form.h"
#include "finance/payables/ConsultasPagar.h"
#include "finance/payables/Parcelas.h"
#include "finance/payables/TituloPagar.h"
#include "finance/payables/TituloPagarDetalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormLoader.h"

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

using Params = TF_GerarParcelasContasPagar::Params;
using Parcela = TF_GerarParcelasContasPagar::Parcela;

double Numero(const core::Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); }

db::Query& Consulta(db::Query& q, const std::string& sql, const Params& params) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [n, v] : params) q.ParamByName(n).SetValue(v);
    return q;
}

void Foca(ui::WinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// Every column of the title an instalment keeps as it is.
const char* const kColunasCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, "
    "SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
    "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, "
    "VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, "
    "CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, "
    "TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

const char* const kJaExiste =
    "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!";

}  // namespace

const ui::HandlerTable& TF_GerarParcelasContasPagar::Handlers() {
    return forms::GerarParcelasContasPagarHandlers<TF_GerarParcelasContasPagar>(nullptr);
}

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(ui::Component* owner) : TF_Single_Form(owner) {
    forms::LoadGerarParcelasContasPagar(*this, &Handlers());
    if (!F_GerarParcelasContasPagar) F_GerarParcelasContasPagar = this;
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
    if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

void TF_GerarParcelasContasPagar::FormShow(ui::Component*) {
    int64_t n = 0;
    if (core::text::TryStrToInt(core::text::Trim(Edit1->Text()), n)) Edit1->SetText(std::to_string(n));
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(ui::Component*) {
    const int regra = AdrockRadioGroup1->ItemIndex();
    cxDateEdit1->SetVisible(regra == 0);
    edtDiaFixo->SetVisible(regra == 1);
    Edit2->SetVisible(regra == 2);
    if (regra == 0 && F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->MainTable)
        cxDateEdit1->SetDate(F_Titulo_Pagar_Detalhe->MainTable->FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime());
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(ui::Component*) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->SetVisible(previsao);
    if (!previsao || !F_Titulo_Pagar_Detalhe || !F_Titulo_Pagar_Detalhe->MainTable) return;
    const db::Query& t = *F_Titulo_Pagar_Detalhe->MainTable;
    EditEmpresaLocal->SetText(t.FieldByName("CODIGO_EMPRESA_LOCAL").AsString());
    EditEmpresaLocalExit(EditEmpresaLocal);
    cxDateEdit2->SetDate(t.FieldByName("DATA_EMISSAO").AsDateTime());
}

void TF_GerarParcelasContasPagar::B_LocalClick(ui::Component*) {
    const core::Variant v = F_PesquisaGlobal2->Open(
        "SELECT /*PRG #6123*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM ORVEX_FIS.EMPRESA E"
        " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ORVEX.EMPRESAS_PERMITIDAS P)",
        1, 2, 1, pgWordSearch);
    if (v.IsNull()) return;
    EditEmpresaLocal->SetText(v.AsString());
    EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) B_LocalClick(Sender);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(ui::Component*) {
    int64_t codigo = 0;
    const std::string texto = core::text::Trim(EditEmpresaLocal->Text());
    Label10->SetCaption(core::text::TryStrToInt(texto, codigo)
                            ? pagar::ValorConsulta("SELECT RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E",
                                    {{"E", core::Variant(codigo)}})
                                  .AsString()
                            : "");
}

void TF_GerarParcelasContasPagar::Edit1Exit(ui::Component*) {
    if (!core::text::Trim(Edit1->Text()).empty()) return;
    ui::MessageDlg("Digite a quantidade de parcelas !", ui::MsgDlgType::mtError, ui::mbOK);
    Foca(Edit1);
}

Params TF_GerarParcelasContasPagar::ParametrosParcela(double nova, const Parcela& p, const std::string& origem,
                                                      const core::Variant& chave) const {
    Params params{{"NOVA", core::Variant(nova)},
                  {"VENCIMENTO", core::Variant(p.vencimento)},
                  {"VALOR", core::Variant(p.valor)},
                  {"NUMERO", core::Variant(p.numero)},
                  {"ORIGEM", core::Variant(origem)},
                  {"K", chave}};
    if (cxRadioGroup1->ItemIndex() == 1) {
        params.push_back({"EMISSAO", core::Variant(cxDateEdit2->Date())});
        params.push_back({"LOCAL", core::Variant(core::text::StrToInt(core::text::Trim(EditEmpresaLocal->Text())))});
    }
    return params;
}

void TF_GerarParcelasContasPagar::B_OKClick(ui::Component*) {
    const int quantidade = static_cast<int>(core::text::StrToInt(core::text::Trim(Edit1->Text())));
    if (ui::MessageDlg("Confirma a criação das parcelas?", ui::MsgDlgType::mtInformation, ui::mbYes | ui::mbNo) !=
        ui::mrYes) {
        Foca(Edit1);
        return;
    }
    TF_Titulo_Pagar_Detalhe& e = *F_Titulo_Pagar_Detalhe;
    db::Query& t = *e.MainTable;
    if (e.AtivaOuDesativa && t.FieldByName("DATA_BAIXA").IsNull() &&
        (t.State() == db::DataSetState::Edit || t.State() == db::DataSetState::Insert))
        e.Grava();
    v_new_sequencial = 0;
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    if (quantidade > 0) e.Verifica_Rateio();
    if (quantidade > 0 && previsao && core::text::Trim(EditEmpresaLocal->Text()).empty()) {
        ui::MessageDlg("É necessário informar a Empresa Local!  ", ui::MsgDlgType::mtError, ui::mbOK);
        core::SysAbort();
    }
    if (quantidade > 0 && previsao && cxDateEdit2->IsEmpty()) {
        ui::MessageDlg("É necessário informar data de Emissão!  ", ui::MsgDlgType::mtError, ui::mbOK);
        core::SysAbort();
    }
    const core::Variant chave = t.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value();
    const std::string origem = previsao ? "P" : t.FieldByName("ORIGEM").AsString();
    const int regra = AdrockRadioGroup1->ItemIndex();
    const int dias = regra == 2 ? static_cast<int>(core::text::StrToInt(core::text::Trim(Edit2->Text()))) : 0;
    int64_t dia = 0;
    const std::optional<int> diaFixo = core::text::TryStrToInt(core::text::Trim(edtDiaFixo->Text()), dia)
                                           ? std::optional<int>(static_cast<int>(dia))
                                           : std::nullopt;
    const auto vencimentos = pagar::VencimentosParcelas(static_cast<pagar::RegraVencimento>(regra), cxDateEdit1->Date(),
                                                        quantidade, dias, diaFixo);
    const auto numeros = pagar::NumerosParcelas(t.FieldByName("NUMERO_TITULO").AsString(), quantidade);
    const double valorTitulo = Numero(t.FieldByName("VALOR").Value());
    std::vector<Parcela> parcelas;
    for (int i = 0; i < quantidade; ++i)
        parcelas.push_back({numeros[static_cast<size_t>(i)], vencimentos[static_cast<size_t>(i)], valorTitulo});
    // An invoice's last instalment takes what its titles leave of the invoice.
    if (!parcelas.empty() && !previsao && !t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) {
        const double resto =
            Numero(pagar::ValorConsulta("SELECT NVL(N.VALOR_TOTAL - SUM(NVL(T.VALOR, 0)), 0) FROM ORVEX_MAT.NOTA_ENTRADA N, "
                         "ORVEX_FIN.TITULO_PAGAR T WHERE N.SEQUENCIAL_NOTA_ENTRADA = :N "
                         "AND T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA GROUP BY N.VALOR_TOTAL",
                         {{"N", t.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}})) -
            valorTitulo * static_cast<double>(parcelas.size() - 1);
        if (resto > 0) {
            parcelas.back().valor = resto;
            Label7->SetCaption(core::text::FormatFloat("##,###,##0.00", resto));
        }
    }
    // Every number first: a refusal leaves no instalment behind.
    for (const Parcela& p : parcelas)
        if (!pagar::ValorConsulta("SELECT 1 FROM ORVEX_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :N AND CODIGO_EMPRESA = :E "
                   "AND SEQUENCIAL_ESPECIE_TITULO = :S AND CODIGO_FORNECEDOR = :F",
                   {{"N", core::Variant(p.numero)},
                    {"E", t.FieldByName("CODIGO_EMPRESA").Value()},
                    {"S", t.FieldByName("SEQUENCIAL_ESPECIE_TITULO").Value()},
                    {"F", t.FieldByName("CODIGO_FORNECEDOR").Value()}})
                 .IsNull()) {
            ui::MessageDlg(kJaExiste, ui::MsgDlgType::mtWarning, ui::mbOK);
            return;
        }
    std::vector<core::Variant> custos;
    std::vector<double> valoresCusto;
    {
        db::Query c;
        Consulta(c, "SELECT ID_CUSTO_TITULO_PAGAR, VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR "
                    "WHERE SEQUENCIAL_TITULO_PAGAR = :K ORDER BY ID_CUSTO_TITULO_PAGAR",
                 {{"K", chave}})
            .Open();
        for (; !c.Eof(); c.Next()) {
            custos.push_back(c.Fields(0).Value());
            valoresCusto.push_back(Numero(c.Fields(1).Value()));
        }
    }
    db::Query transacao;
    transacao.SetDatabaseName("Data_Base");
    db::Database& base = transacao.GetDatabase();
    const bool minha = !base.InTransaction();
    if (minha) base.StartTransaction();
    double ultima = 0;
    try {
        for (const Parcela& p : parcelas) {
            const double nova = ProximaSequencia("ORVEX_FIN.SQ_TITULO_PAGAR");
            pagar::ExecutaComando(std::string("INSERT /*PRG#6123*/ INTO ORVEX_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_EMISSAO, "
                                "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, ORIGEM, CODIGO_USUARIO, "
                                "USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, ") +
                        kColunasCopiadas + ") SELECT :NOVA, " + (previsao ? ":EMISSAO" : "DATA_EMISSAO") +
                        ", :VENCIMENTO, :VENCIMENTO, :VALOR, :NUMERO, :ORIGEM, UID, USER, " +
                        (previsao ? ":LOCAL" : "CODIGO_EMPRESA_LOCAL") + ", " + kColunasCopiadas +
                        " FROM ORVEX_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                    ParametrosParcela(nova, p, origem, chave));
            const std::vector<double> valores = pagar::CustosDaParcela(valoresCusto, p.valor);
            for (size_t i = 0; i < custos.size(); ++i)
                pagar::ExecutaComando("INSERT INTO ORVEX_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                        "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR) SELECT :ID, :NOVA, "
                        "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, :VALOR FROM ORVEX_FIN.CUSTO_TITULO_PAGAR "
                        "WHERE ID_CUSTO_TITULO_PAGAR = :ORIGEM_CUSTO",
                        {{"ID", core::Variant(ProximaSequencia("ORVEX_FIN.SQ_CUSTO_TITULO_PAGAR"))},
                         {"NOVA", core::Variant(nova)},
                         {"VALOR", core::Variant(valores[i])},
                         {"ORIGEM_CUSTO", custos[i]}});
            ultima = nova;
            v_numero_titulo = p.numero;
        }
        if (minha) base.Commit();
    } catch (...) {
        if (minha && base.InTransaction()) base.Rollback();
        v_new_sequencial = 0;
        throw;
    }
    v_new_sequencial = ultima;
    ui::MessageDlg("Parcelas geradas com sucesso !", ui::MsgDlgType::mtInformation, ui::mbOK);
    Foca(Edit1);
}
