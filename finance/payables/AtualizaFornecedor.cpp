#include "finance/payables/AtualizaFornecedor.h"

#include "finance/payables/RegrasModalidade.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

namespace pagar {

namespace {

bool BancoDePix(double banco) { return banco == 341 || banco == 237 || banco == 41 || banco == 637; }

// Agency and account go to the register as numbers.
core::Variant ComoNumero(const std::string& texto) {
    double v = 0;
    if (!core::text::TryStrToFloat(core::text::Trim(texto), v)) throw core::Exception("'" + texto + "' não é um número");
    return core::Variant(v);
}

void Executa(const char* sql, const std::vector<std::pair<const char*, core::Variant>>& params) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : params) q.ParamByName(nome).SetValue(valor);
    q.ExecSQL();
}

void AtualizaContaFornecedor(const ContaModalidade& m) {
    Executa("UPDATE /*PRG #6018*/ orvex_mat.fornecedor\n"
            "   SET codigo_banco = :banco,\n"
            "       codigo_agencia = :agencia,\n"
            "       digito_agencia = :digito_agencia,\n"
            "       conta_corrente = :conta,\n"
            "       digito_conta = :digito_conta\n"
            " WHERE codigo_fornecedor = :fornecedor",
            {{"banco", ComoNumero(m.banco)},
             {"agencia", ComoNumero(m.agencia)},
             {"digito_agencia", core::Variant(m.digitoAgencia)},
             {"conta", ComoNumero(m.conta)},
             {"digito_conta", core::Variant(m.digitoConta)},
             {"fornecedor", core::Variant(m.fornecedor)}});
    ui::MessageDlg("Dados atualizados!", ui::MsgDlgType::mtWarning, ui::mbOK);
}

}  // namespace

void AtualizaCadastroFornecedor(const ContaModalidade& m) {
    if (ui::MessageDlg("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                       "fornecedor?",
                       ui::MsgDlgType::mtInformation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    const bool pix = BancoDePix(m.bancoModalidade) && (m.modalidade == "45" || m.modalidade == "47");
    if (pix) {
        if (auto erro = ConfereChavePix(m.tipoChave, m.chavePix)) {
            ui::MessageDlg(*erro, ui::MsgDlgType::mtError, ui::mbOK);
            throw core::Abort();
        }
    }
    try {
        if (!pix) {
            AtualizaContaFornecedor(m);
            return;
        }
        Executa("UPDATE /*PRG #6018*/ orvex_mat.fornecedor\n"
                "   SET tipo_chave = :tipo_chave,\n"
                "       chave_pix  = :chave_pix\n"
                " WHERE codigo_fornecedor = :fornecedor",
                {{"tipo_chave", core::Variant(m.tipoChave)},
                 {"chave_pix", core::Variant(m.chavePix)},
                 {"fornecedor", core::Variant(m.fornecedor)}});
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Não foi possível atualizar os dados no cad. do forncedor!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
}

}  // namespace pagar
