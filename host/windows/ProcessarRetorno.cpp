#include "bankfiles/returns/ProcessarRetorno.h"

#include <type_traits>

#include <fmt/format.h>

#include "bankfiles/returns/leitura/LeituraRetorno.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace {

template <class T>
T* Cria(ui::Component* owner, const char* nome, const char* caption = nullptr) {
    auto* c = new T(owner);
    c->SetName(nome);
    if constexpr (std::is_base_of_v<ui::Control, T>)
        if (caption) c->SetCaption(caption);
    return c;
}

}  // namespace

std::string SqlModeloRetorno() {
    std::string sql = "SELECT ";
    bool primeira = true;
    for (const auto& c : retorno::Colunas()) {
        if (!primeira) sql += ",\n       ";
        primeira = false;
        const std::string nome = c.Nome;
        if (nome == "PROCESSAR" || nome == "AGENDAMENTO")
            sql += "0 " + nome;
        else if (c.Tipo == retorno::TTipoColuna::Numero)
            sql += "TO_NUMBER(NULL) " + nome;
        else if (c.Tipo == retorno::TTipoColuna::Data)
            sql += "TO_DATE(NULL) " + nome;
        else
            sql += "'" + std::string(static_cast<size_t>(c.Largura), ' ') + "' " + nome;
    }
    return sql + "\n  FROM DUAL";
}

TF_Processar_Retorno::TF_Processar_Retorno(ui::Component* owner)
    : ui::Form(owner),
      ToolBar1(Cria<ui::ToolBar>(this, "ToolBar1")),
      B_Sair(Cria<ui::SpeedButton>(this, "B_Sair", "&Sair")),
      b_processa(Cria<ui::SpeedButton>(this, "b_processa", "&Processa Retorno")),
      b_Visualiza(Cria<ui::SpeedButton>(this, "b_Visualiza", "&Visualiza")),
      b_Imprime(Cria<ui::SpeedButton>(this, "b_Imprime", "&Imprime")),
      b_Cancelar(Cria<ui::SpeedButton>(this, "b_Cancelar", "&Cancelar Títulos")),
      Panel1(Cria<ui::Panel>(this, "Panel1")),
      edtBanco(Cria<ui::Edit>(this, "edtBanco")),
      SpeedButton1(Cria<ui::SpeedButton>(this, "SpeedButton1")),
      Label10(Cria<ui::Label>(this, "Label10", "")),
      Edit2(Cria<ui::Edit>(this, "Edit2")),
      b_arquivo(Cria<ui::SpeedButton>(this, "b_arquivo")),
      b_executar(Cria<ui::SpeedButton>(this, "b_executar")),
      OpenDialog1(Cria<ui::OpenDialog>(this, "OpenDialog1")),
      Label7(Cria<ui::Label>(this, "Label7", "")),
      Label5(Cria<ui::Label>(this, "Label5", "")),
      Label6(Cria<ui::Label>(this, "Label6", "")),
      Label8(Cria<ui::Label>(this, "Label8", "Confirmação de Agendamento")),
      DBGrid1(Cria<ui::DBGrid>(this, "DBGrid1")),
      DBGrid2(Cria<ui::DBGrid>(this, "DBGrid2")) {
    SetName("F_Processar_Retorno");
    SetCaption("Processar Arquivo Retorno");
    for (ui::Control* c : {static_cast<ui::Control*>(B_Sair), static_cast<ui::Control*>(b_processa),
                           static_cast<ui::Control*>(b_Visualiza), static_cast<ui::Control*>(b_Imprime),
                           static_cast<ui::Control*>(b_Cancelar)})
        c->SetParent(ToolBar1);
    for (ui::Control* c : {static_cast<ui::Control*>(edtBanco), static_cast<ui::Control*>(SpeedButton1),
                           static_cast<ui::Control*>(Label10), static_cast<ui::Control*>(Edit2),
                           static_cast<ui::Control*>(b_arquivo), static_cast<ui::Control*>(b_executar),
                           static_cast<ui::Control*>(Label7), static_cast<ui::Control*>(Label5),
                           static_cast<ui::Control*>(Label6), static_cast<ui::Control*>(Label8)})
        c->SetParent(Panel1);
    for (ui::Control* c : {static_cast<ui::Control*>(ToolBar1), static_cast<ui::Control*>(Panel1),
                           static_cast<ui::Control*>(DBGrid1), static_cast<ui::Control*>(DBGrid2)})
        c->SetParent(this);
    b_processa->SetEnabled(false);
    OpenDialog1->SetFilter("ret|*.ret|txt|*.txt|dat|*.dat");

    Q_Retorno.SetName("Q_Retorno");
    Q_Retorno.SetDatabaseName("Data_Base");
    Q_Retorno.SetSQLText(SqlModeloRetorno());
    Upd_Retorno.SetName("Upd_Retorno");
    Q_Retorno.SetCachedUpdates(true);
    Q_Retorno.SetUpdateObject(&Upd_Retorno);
    DS_Retorno.SetName("DS_Retorno");
    DS_Retorno.SetDataSet(&Q_Retorno);
    DBGrid1->SetDataSource(&DS_Retorno);
    const std::pair<const char*, const char*> colunas[] = {
        {"ID", "ID"},
        {"SITUACAO", "Situação"},
        {"NUMERO_TITULO", "Chave Título"},
        {"CGC", "CPF/CNPJ"},
        {"FORNECEDOR", "Nome Fornecedor"},
        {"BANCO", "Banco"},
        {"AGENCIA", "Agência"},
        {"DIGITO_AGENCIA", "Dígito"},
        {"CONTA_CORRENTE", "Conta Corrente"},
        {"DIGITO_CONTA_CORRENTE", "Dígito"},
        {"CAMPO_TOTAL", "Campo Total"},
        {"NUMERO_PAGAMENTO", "Nr. Pagamento"},
        {"VALOR_DOCUMENTO", "Valor Documento"},
        {"VALOR_PAGAMENTO", "Valor Pagamento"},
        {"TIPO_DOCUMENTO", "Tipo Documento"},
        {"FORMA_PAGAMENTO", "Forma Pagamento"},
        {"DATA_VENCIMENTO", "Data Vencimento"},
        {"DATA_PAGAMENTO", "Data Pagamento"},
        {"IR1", "IR1"},
        {"IR2", "IR2"},
        {"IR3", "IR3"},
        {"IR4", "IR4"},
        {"IR5", "IR5"},
    };
    for (const auto& [campo, titulo] : colunas) DBGrid1->AddColumn(campo, titulo);

    Q_Ocorrencias.SetName("Q_Ocorrencias");
    Q_Ocorrencias.SetDatabaseName("Data_Base");
    std::string ocorrencias;
    for (int n = 1; n <= 5; ++n) {
        if (n > 1) ocorrencias += "UNION ALL\n";
        ocorrencias += fmt::format(
            "SELECT DIGITO_BANCARIO, DESCRICAO FROM ORVEX_FIN.OCORRENCIA_RETORNO\n"
            " WHERE DIGITO_BANCARIO = :IR{} AND CODIGO_BANCO = :CODIGO_BANCO\n",
            n);
    }
    Q_Ocorrencias.SetSQLText(ocorrencias);
    Q_Ocorrencias.SetDataSource(&DS_Retorno);
    DS_Ocorrencias.SetName("DS_Ocorrencias");
    DS_Ocorrencias.SetDataSet(&Q_Ocorrencias);
    DBGrid2->SetDataSource(&DS_Ocorrencias);
    DBGrid2->AddColumn("DIGITO_BANCARIO", "Código");
    DBGrid2->AddColumn("DESCRICAO", "Descrição");

    Q_LocalizaPagamento.SetName("Q_LocalizaPagamento");
    Q_LocalizaPagamento.SetDatabaseName("Data_Base");
    Q_LocalizaPagamento.SetSQLText(
        "SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO\n"
        " WHERE ID_TITULO_PAGAR_MODALIDADE = :id_titulo_pagar_modalidade");
    Q_Banco.SetName("Q_Banco");
    Q_Banco.SetDatabaseName("Data_Base");
    Q_Banco.SetSQLText(
        "SELECT TRIM(RETORNO_PAGAMENTO_ELETRONICO) RETORNO_PAGAMENTO_ELETRONICO\n"
        "  FROM ORVEX_FIN.BANCO\n"
        " WHERE CODIGO_BANCO = :codigo_banco");
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;
