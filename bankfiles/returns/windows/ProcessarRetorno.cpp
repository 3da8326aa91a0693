#include "bankfiles/returns/windows/ProcessarRetorno.h"

#include <type_traits>

#include <fmt/format.h>

#include "bankfiles/returns/leitura/LeituraRetorno.h"
#include "bankfiles/returns/windows/ProcessarRetorno.form.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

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

TF_Processar_Retorno::TF_Processar_Retorno(ui::Component* owner) : ui::Form(owner) {
    forms::LoadProcessarRetorno(*this, nullptr);
    OpenDialog1 = new ui::OpenDialog(this);
    OpenDialog1->SetName("OpenDialog1");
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
