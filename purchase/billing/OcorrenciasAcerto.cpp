#include "purchase/billing/OcorrenciasAcerto.h"

#include "framework/Modulo.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "purchase/billing/BancoAcerto.h"

namespace faturamento {

const char kPesquisaOcorrencia[] =
    "SELECT /*PRG #3331*/ CODIGO_OCORRENCIA \"Código\", DESCRICAO \"Ocorrência\" FROM ORVEX_PEC.OCORRENCIA";

bool CopiaTipoOcorrencia(db::DataSet& d, bool comDemonstrativo) {
    const auto o = Le(std::string("SELECT DESCRICAO, TIPO, ") +
                          (comDemonstrativo ? "DECODE(TIPO, 'D', 'Débito', 'C', 'Crédito', 'M', 'Demonstrativo', '')"
                                            : "DECODE(TIPO, 'D', 'Débito', 'Crédito')") +
                          " FROM ORVEX_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :C",
                      {{"C", d.FieldByName("CODIGO_OCORRENCIA").Value()}});
    if (o.empty()) return false;
    d.FieldByName("DESCRICAO").SetValue(o[0][0]);
    d.FieldByName("TIPO").SetValue(o[0][1]);
    d.FieldByName("DESCRICAO_TIPO").SetValue(o[0][2]);
    return true;
}

namespace {

bool EmEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

bool Vazio(const db::DataSet& d, const char* campo) { return core::text::Trim(d.FieldByName(campo).AsString()).empty(); }

}  // namespace

std::optional<std::string> ConfereOcorrencia(db::DataSet& d, bool comDemonstrativo) {
    const bool semData = Vazio(d, "DATA"), semCodigo = Vazio(d, "CODIGO_OCORRENCIA"),
               semObservacao = Vazio(d, "OBSERVACAO");
    if (semData && semCodigo && semObservacao) {
        d.Cancel();
        return std::string();
    }
    if (auto m = RecusaCamposOcorrencia(semData, semCodigo, semObservacao)) return m;
    if (!CopiaTipoOcorrencia(d, comDemonstrativo)) return std::string("Código da Ocorrência não cadastrado!");
    return std::nullopt;
}

void PesquisaOcorrencia(db::DataSet& d, ui::DBGrid& grid) {
    if (!EmEdicao(d)) return;
    const core::Variant v = F_PesquisaGlobal5->Open(kPesquisaOcorrencia, 1, 1, 1, pgWordSearch, "");
    if (v.IsNull() || core::text::Trim(v.AsString()).empty()) return;
    d.FieldByName("CODIGO_OCORRENCIA").SetValue(v);
    grid.SetSelectedIndex(4);
}

bool CodigoOcorrenciaConhecido(db::DataSet& d, bool comDemonstrativo) {
    if (!EmEdicao(d) || Vazio(d, "CODIGO_OCORRENCIA")) return true;
    return CopiaTipoOcorrencia(d, comDemonstrativo);
}

void PintaOcorrencia(ui::DBGrid& grid, const std::string& tipo, ui::GridDrawState state) {
    ui::Color& cor = grid.Canvas().Style.Font.FontColor;
    if ((state & ui::gdSelected) && grid.Focused())
        cor = ui::clWhite;
    else if (tipo == "D")
        cor = ui::clRed;
    else if (tipo == "C")
        cor = ui::clBlue;
}

double SaldoOutrasOcorrenciasAcerto(double idAcerto, const core::Variant& idOcorrencia) {
    return Numero("SELECT NVL(SUM(DECODE(O.TIPO, 'C', OA.VALOR, 'D', -OA.VALOR, 0)), 0) FROM "
                  "ORVEX_PEC.OCORRENCIA_ACERTO OA, ORVEX_PEC.OCORRENCIA O WHERE OA.ID_ACERTO = :A AND "
                  "OA.ID_OCORRENCIA_ACERTO <> NVL(:I, -1) AND O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA",
                  {{"A", core::Variant(idAcerto)}, {"I", idOcorrencia}});
}

std::optional<std::string> RecusaCamposOcorrencia(bool semData, bool semCodigo, bool semObservacao) {
    if (semData) return std::string("Data da Ocorrência não informada!");
    if (semCodigo) return std::string("Código da Ocorrência não informado!");
    if (semObservacao) return std::string("Observação da Ocorrência não informada!");
    return std::nullopt;
}

double SaldoOutrasOcorrencias(double idAcerto, const core::Variant& idLinha, const core::Variant& idOcorrencia) {
    return Numero("SELECT NVL(SUM(DECODE(O.TIPO, 'C', OA.VALOR, 'D', -OA.VALOR, 0)), 0) FROM "
                  "ORVEX_PEC.OCORRENCIA_ACERTO OA, ORVEX_PEC.OCORRENCIA O WHERE OA.ID_ACERTO = :A AND "
                  "OA.ID_ACERTO_NOTA_FISCAL = :L AND OA.ID_OCORRENCIA_ACERTO <> NVL(:I, -1) AND "
                  "O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA",
                  {{"A", core::Variant(idAcerto)}, {"L", idLinha}, {"I", idOcorrencia}});
}

std::optional<std::string> RecusaSaldoOcorrencia(double outras, const std::string& tipo, double valor,
                                                 double valorNota, bool pessoaJuridica) {
    const double saldo = tipo == "D" ? outras - valor : outras + valor;
    if (!(saldo < 0 && saldo + valorNota < 0)) return std::nullopt;
    return std::string(pessoaJuridica ? "O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não "
                                        "pode ser menor que zero!"
                                      : "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das "
                                        "Ocorrências não pode ser menor que zero!");
}

}  // namespace faturamento
