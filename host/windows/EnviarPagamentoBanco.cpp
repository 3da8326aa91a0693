#include "host/windows/EnviarPagamentoBanco.h"

#include "platform/core/Text.h"
#include "platform/db/Query.h"

bool MontaEnviarPagamentoBanco(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha,
                               double sequencialPagamento) {
    // The window lists the runs of one situation: that of the chosen run.
    db::Query situacao;
    situacao.SetDatabaseName("Data_Base");
    situacao.SetSQLText("SELECT SITUACAO FROM ORVEX_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :S");
    situacao.ParamByName("S").SetAsFloat(sequencialPagamento);
    situacao.Open();
    if (situacao.IsEmpty()) return false;
    // Nobody sees the list without a display: only the run's own row is read, where the
    // view would count the items of every run of the situation.
    auto& q = pagamento.Q_Pagamento;
    q.Close();
    core::StringList& sql = q.SQL();
    const int ordem = sql.Count() - 1;
    const bool ordenado = ordem >= 0 && core::text::SameText(core::text::Trim(sql[ordem]).substr(0, 8), "ORDER BY");
    sql.Insert(ordenado ? ordem : sql.Count(), "   AND V.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO");
    q.ParamByName("situacao").SetAsString(situacao.FieldByName("SITUACAO").AsString());
    q.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(sequencialPagamento);
    q.Open();
    if (!q.Locate("SEQUENCIAL_PAGAMENTO", core::Variant(sequencialPagamento))) return false;
    auto& p = pagamento.Q_Parametro;
    p.Close();
    p.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsFloat());
    p.ParamByName("CODIGO_EMPRESA").SetAsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
    p.Open();
    senha.Q_Banco.Close();
    senha.Q_Banco.ParamByName("CODIGO_BANCO").SetAsFloat(q.FieldByName("CODIGO_BANCO").AsFloat());
    senha.Q_Banco.Open();
    return true;
}
