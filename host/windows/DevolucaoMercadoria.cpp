#include "host/windows/DevolucaoMercadoria.h"

#include "host/windows/DevolucaoMercadoria.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/FormLoader.h"

namespace {

// The open receivable titles of an order, as the instruction window lists them.
const char* const kSqlTitulosPedido =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\","
    " T.CODIGO_ESPECIE \"Especie\", T.DESCRICAO_TITULO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\","
    " T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\","
    " T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,"
    " ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
    "  FROM ORVEX_FIN.V_TITULO_RECEBER T, ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL"
    "   AND R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY T.DATA_VENCIMENTO";

std::unique_ptr<db::Query> Consulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

double Numero(const std::string& texto) {
    double n = 0;
    return core::text::TryStrToFloat(core::text::Trim(texto), n) ? n : 0.0;
}

}  // namespace

const ui::HandlerTable& TF_DevolucaoMercadoria::Handlers() {
    return forms::DevolucaoMercadoriaHandlers<TF_DevolucaoMercadoria>(nullptr);
}

TF_DevolucaoMercadoria::TF_DevolucaoMercadoria(ui::Component* owner) : ui::Form(owner) {
    forms::LoadDevolucaoMercadoria(*this, &Handlers());
}

void TF_DevolucaoMercadoria::edtNotaExit(ui::Component*) { CarregaNota(); }

// The invoice's order, client and romaneio; every item of the order comes back whole.
void TF_DevolucaoMercadoria::CarregaNota() {
    const double nota = Numero(edtNota->Text());
    if (nota == nota_ && Q_ItensDevolvidos->Active()) return;
    nota_ = nota;
    auto n = Consulta(
        "SELECT N.CODIGO_EMPRESA, N.SEQUENCIAL_PEDIDO, N.CODIGO_CLIENTE, C.RAZAO_SOCIAL, R.SEQUENCIAL_TRANSPORTADORA,"
        " R.PLACA_VEICULO, R.NUMERO_LACRE FROM ORVEX_MAT.NOTA_SAIDA N"
        " LEFT JOIN ORVEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
        " LEFT JOIN ORVEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :NOTA");
    n->ParamByName("NOTA").SetAsFloat(nota);
    n->Open();
    auto limpa = Consulta("DELETE FROM ORVEX_VEN.TEMP_ITEM_PEDIDO");
    limpa->ExecSQL();
    if (n->IsEmpty()) {
        lblCliente->SetCaption("Nota fiscal não encontrada.");
        Q_ItensDevolvidos->Close();
        Q_ItensDevolvidos->Open();
        return;
    }
    if (core::text::Trim(edtEmpresa->Text()).empty()) edtEmpresa->SetText(n->FieldByName("CODIGO_EMPRESA").AsString());
    lblCliente->SetCaption(n->FieldByName("CODIGO_CLIENTE").AsString() + " - " + n->FieldByName("RAZAO_SOCIAL").AsString());
    edtTransportadora->SetText(n->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsString());
    edtPlaca->SetText(n->FieldByName("PLACA_VEICULO").AsString());
    edtLacre->SetText(n->FieldByName("NUMERO_LACRE").AsString());
    auto itens = Consulta(
        "INSERT INTO ORVEX_VEN.TEMP_ITEM_PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE,"
        " QUANTIDADE_CAIXAS, VALOR_UNITARIO, VALOR_TOTAL, DESCONTO, UNIDADE_MEDIDA_FATURAMENTO, QUANTIDADE_FATURAMENTO,"
        " VALOR_UNITARIO_FATURAMENTO, VALOR_UNITARIO_TABELA)"
        " SELECT I.SEQUENCIAL_PEDIDO, I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE, I.QUANTIDADE,"
        " I.VALOR_UNITARIO, I.VALOR_TOTAL, I.VALOR_TOTAL, 'KG', NVL(I.PESO_EMBARCADO, I.QUANTIDADE), I.VALOR_UNITARIO,"
        " I.VALOR_UNITARIO FROM ORVEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :PEDIDO");
    itens->ParamByName("PEDIDO").SetValue(n->FieldByName("SEQUENCIAL_PEDIDO").Value());
    itens->ExecSQL();
    Q_ItensDevolvidos->Close();
    Q_ItensDevolvidos->Open();
}

// The return window's removal: the current returned product leaves the list.
void TF_DevolucaoMercadoria::RemoverItemDevolvido() {
    if (!Q_ItensDevolvidos->Active() || Q_ItensDevolvidos->IsEmpty()) return;
    auto apaga = Consulta("DELETE FROM ORVEX_VEN.TEMP_ITEM_PEDIDO WHERE SEQUENCIAL_PRODUTO = :PRODUTO");
    apaga->ParamByName("PRODUTO").SetValue(Q_ItensDevolvidos->FieldByName("SEQUENCIAL_PRODUTO").Value());
    apaga->ExecSQL();
    Q_ItensDevolvidos->Close();
    Q_ItensDevolvidos->Open();
}

void TF_DevolucaoMercadoria::B_ExecutarClick(ui::Component*) {
    CarregaNota();
    auto n = Consulta("SELECT SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, VALOR_TOTAL FROM ORVEX_MAT.NOTA_SAIDA"
                      " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
    n->ParamByName("NOTA").SetAsFloat(nota_);
    n->Open();
    if (n->IsEmpty() || Q_ItensDevolvidos->IsEmpty()) {
        ui::MessageDlg("Informe a nota fiscal devolvida!", ui::MsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    const double empresa = Numero(edtEmpresa->Text());
    Q_ParametrosFinanceiros->Close();
    Q_ParametrosFinanceiros->ParamByName("EMPRESA").SetAsFloat(empresa);
    Q_ParametrosFinanceiros->Open();
    const double pedido = n->FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    auto fornecedor = Consulta(
        "SELECT MIN(F.CODIGO_FORNECEDOR) FROM ORVEX_MAT.FORNECEDOR F, ORVEX_FIN.CLIENTE C"
        " WHERE C.CODIGO_CLIENTE = :C AND F.CGC = C.CGC_CPF");
    fornecedor->ParamByName("C").SetValue(n->FieldByName("CODIGO_CLIENTE").Value());
    fornecedor->Open();

    devolucao::DadosDevolucao& d = ContextoDevolucao;
    d = devolucao::DadosDevolucao{};
    d.Empresa = core::Variant(static_cast<int64_t>(empresa));
    d.TipoOperacao = AdrockRadioGroup1->ItemIndex();
    d.DevolucaoIntegral = AdrockRadioGroup2->ItemIndex() == 1;
    d.QuebraPeso = CheckBox1->Checked();
    d.PedidoDevolvido = pedido;
    d.NotaDevolvida = nota_;
    d.CodigoCliente = n->FieldByName("CODIGO_CLIENTE").AsFloat();
    d.ClienteDevolucao = fornecedor->Fields(0).IsNull() ? 0.0 : fornecedor->Fields(0).AsFloat();
    double desconto = 0;
    for (Q_ItensDevolvidos->First(); !Q_ItensDevolvidos->Eof(); Q_ItensDevolvidos->Next())
        desconto += Q_ItensDevolvidos->FieldByName("DESCONTO").AsFloat();
    Q_ItensDevolvidos->First();
    d.ValorDevolucao = desconto;
    d.ItensDevolvidos = Q_ItensDevolvidos;
    d.RemoverItemDevolvido = [this] { RemoverItemDevolvido(); };
    d.ParametrosFinanceiros = Q_ParametrosFinanceiros;
    d.SqlTitulosPedido = kSqlTitulosPedido;
    d.SequencialTransportadora = Numero(edtTransportadora->Text());
    d.PlacaVeiculo = edtPlaca->Text();
    d.NumeroLacre = edtLacre->Text();
    if (!AssistenteDevolucao) throw core::Exception("O assistente de devolução não foi carregado.");
    AssistenteDevolucao(d);
    lblConcluido->SetCaption(std::string("Concluido: ") + (d.Concluido ? "Sim" : "Não") +
                             "  Devolução: " + core::text::FloatToStr(d.IdDevolucaoPedido));
}
