#include "purchase/orders/CartaoAssinatura.h"

#include <filesystem>
#include <fstream>

#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"

namespace {

// The stored name may carry a folder of the machine that attached it, or worse; only its
// last component is a file name of ours.
std::string NomeSeguro(const std::string& nome) {
    const auto barra = nome.find_last_of("/\\");
    std::string ultimo = barra == std::string::npos ? nome : nome.substr(barra + 1);
    if (ultimo.empty() || ultimo == "." || ultimo == "..")
        throw core::Exception("Nome de arquivo inválido: \"" + nome + "\"");
    return ultimo;
}

}  // namespace

CartaoAssinatura LeCartaoAssinatura(double idEntidade) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT A.DATA_VIGENCIA, A.CARTAO_ASSINATURA_NOME, A.CARTAO_ASSINATURA_ARQUIVO, A.ID_PECUARISTA,");
    q.SQL().Add("       P.ID_ENTIDADE");
    q.SQL().Add("  FROM ORVEX_PEC.PECUARISTA_ASSINATURA A, ORVEX_PEC.PECUARISTA P");
    q.SQL().Add(" WHERE A.ID_PECUARISTA = P.ID_PECUARISTA AND P.ID_ENTIDADE = :ID_ENTIDADE_PROPRIETARIO");
    q.SQL().Add(" ORDER BY A.DATA_INCLUSAO DESC");
    q.ParamByName("ID_ENTIDADE_PROPRIETARIO").SetAsFloat(idEntidade);
    q.Open();
    CartaoAssinatura c;
    if (q.IsEmpty()) return c;
    c.existe = true;
    const db::Field& vigencia = q.FieldByName("DATA_VIGENCIA");
    c.expirado = !vigencia.IsNull() && vigencia.AsFloat() != 0;
    c.vigencia = vigencia.AsString();
    c.nome = q.FieldByName("CARTAO_ASSINATURA_NOME").AsString();
    c.arquivo = q.FieldByName("CARTAO_ASSINATURA_ARQUIVO").AsBlob();
    return c;
}

EstadoCartao StatusCartaoAssinatura(bool exige, bool temPecuarista, const CartaoAssinatura& cartao) {
    EstadoCartao e;
    e.painelVisivel = exige;
    if (!exige || !temPecuarista) return e;
    e.consultado = true;
    if (!cartao.existe) {
        e.texto = "Cartão de Assinatura não Anexado no Cadastro de Pecuarista";
    } else if (cartao.expirado) {
        e.texto = "Cartão de Assinatura Expirado em " + cartao.vigencia;
    } else {
        e.cor = kCorCartaoAnexado;
        e.texto = "Cartão de Assinatura Anexado";
        e.botaoVisivel = true;
    }
    return e;
}

std::string VisualizaCartaoAssinatura(const CartaoAssinatura& cartao) {
    if (cartao.nome.empty()) {
        ui::MessageDlg("Cartão de Assinatura não Anexado! Verifique.", ui::MsgDlgType::mtInformation, ui::mbOK);
        return "";
    }
    const std::string pasta = os::TempFolder() + "TERVALIA/";
    std::filesystem::create_directories(pasta);
    try {
        const std::string arquivo = pasta + NomeSeguro(cartao.nome);
        std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(cartao.arquivo.data()), static_cast<std::streamsize>(cartao.arquivo.size()));
        f.close();
        if (!f) throw core::Exception("Não foi possível gravar " + arquivo);
        if (os::ShellOpen(arquivo) < 0) throw core::Exception("Não foi possível abrir " + arquivo);
        return arquivo;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro ao Carregar o Cartão de Assinatura!") + e.what());
    }
}
