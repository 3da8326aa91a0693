// The e-document server's print, PDF and e-mail paths: a print on its printer is recorded, a
// PDF request answers the address of a one-page file it serves itself, a CT-e e-mail is kept.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fakes/EDocFake.h"

namespace fakes {

namespace edoc_fake_acoes {

const std::string kRaiz = "/ManagerAPIWeb/";
const std::string kPdfs = "/pdf/";

ScriptedReply Resposta(std::string corpo, int status = 200, std::string tipo = "text/plain; charset=utf-8") {
    ScriptedReply r;
    r.status = status;
    r.body = std::move(corpo);
    r.contentType = std::move(tipo);
    return r;
}

// The value of a query parameter whatever the case of its name ("Url" and "url").
std::string Parametro(const std::map<std::string, std::string>& p, const std::string& nome) {
    for (const auto& [chave, valor] : p) {
        if (chave.size() != nome.size()) continue;
        if (std::equal(chave.begin(), chave.end(), nome.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return valor;
    }
    return {};
}

// A file name the server would give: letters and digits only.
std::string NomeArquivo(const std::string& s) {
    std::string n;
    for (char c : s)
        if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    return n.empty() ? "documento" : n;
}

}  // namespace edoc_fake_acoes

std::string EDocFake::PdfComTexto(const std::string& texto) {
    std::string escapado;
    for (char c : texto) {
        if (c == '(' || c == ')' || c == '\\') escapado += '\\';
        escapado += c;
    }
    const std::string conteudo = "BT /F1 14 Tf 60 760 Td (" + escapado + ") Tj ET\n";
    std::vector<std::string> objetos = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + std::to_string(conteudo.size()) + " >>\nstream\n" + conteudo + "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> posicoes;
    for (size_t i = 0; i < objetos.size(); ++i) {
        posicoes.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objetos.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t p : posicoes) {
        char linha[24];
        std::snprintf(linha, sizeof linha, "%010zu 00000 n \n", p);
        pdf += linha;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

void EDocFake::SetFalhaImpressao(const std::string& chave, std::string mensagem) {
    std::lock_guard lock(dados_);
    falhasImpressao_[chave] = std::move(mensagem);
}

void EDocFake::SetPdfIndisponivel(const std::string& chave) {
    std::lock_guard lock(dados_);
    pdfsIndisponiveis_.push_back(edoc_fake_acoes::NomeArquivo(chave));
}

void EDocFake::SetBaseEnderecoPdf(std::string base) {
    std::lock_guard lock(dados_);
    baseEnderecoPdf_ = std::move(base);
}

std::vector<EDocFake::Impressao> EDocFake::Impressoes() const {
    std::lock_guard lock(dados_);
    return impressoes_;
}

std::vector<EDocFake::EmailEnviado> EDocFake::Emails() const {
    std::lock_guard lock(dados_);
    return emails_;
}

std::vector<std::string> EDocFake::PdfsServidos() const {
    std::lock_guard lock(dados_);
    return pdfsServidos_;
}

std::optional<ScriptedReply> EDocFake::Acoes(const RecordedRequest& request) {
    using namespace edoc_fake_acoes;
    if (request.path.rfind(kPdfs, 0) == 0 && request.method == "GET") {
        std::string nome = request.path.substr(kPdfs.size());
        if (nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".pdf") == 0) nome.resize(nome.size() - 4);
        std::lock_guard lock(dados_);
        if (std::find(pdfsIndisponiveis_.begin(), pdfsIndisponiveis_.end(), nome) != pdfsIndisponiveis_.end())
            return Resposta("", 404);
        pdfsServidos_.push_back(nome);
        return Resposta(PdfComTexto("Documento " + nome), 200, "application/pdf");
    }
    if (request.path.rfind(kRaiz, 0) != 0) return std::nullopt;
    const std::string resto = request.path.substr(kRaiz.size());
    const auto barra = resto.find('/');
    if (barra == std::string::npos) return std::nullopt;
    const std::string tipo = resto.substr(0, barra), acao = resto.substr(barra + 1);
    const bool tipoConhecido = tipo == "nfe" || tipo == "nfse" || tipo == "cte" || tipo == "mdfe";
    const bool impressao = acao == "imprime" && request.method == "GET" && tipoConhecido;
    const bool email = acao == "email" && request.method == "POST" && tipo == "cte";
    if (!impressao && !email) return std::nullopt;
    if (!Autenticado(request))
        return Resposta(Erro("EspdManNFeException", "Acesso negado: empresa, grupo, usuário ou senha inválidos"));
    std::lock_guard lock(dados_);
    if (email) {
        auto f = FormFields(request.body);
        emails_.push_back({tipo, f["EmailDestinatario"], f["ChaveNota"], f["Assunto"], f["Texto"], f["AnexaPDF"]});
        return Resposta("Email enviado com sucesso");
    }
    const auto p = Parametros(request);
    Impressao i;
    i.tipo = tipo;
    i.chave = Parametro(p, "ChaveNota");
    i.impressora = Parametro(p, "Impressora");
    i.modo = Parametro(p, "ModoImpressao");
    i.numeroRps = Parametro(p, "NumRPS");
    i.pdf = Parametro(p, "url") == "1";
    impressoes_.push_back(i);
    if (auto falha = falhasImpressao_.find(i.chave); falha != falhasImpressao_.end())
        return Resposta(Erro("EspdManNFeException", falha->second));
    if (!i.pdf) return Resposta("Documento enviado para a impressora");
    const std::string nome = NomeArquivo(tipo == "nfse" && !i.numeroRps.empty() ? i.numeroRps : i.chave);
    return Resposta((baseEnderecoPdf_.empty() ? BaseUrl() : baseEnderecoPdf_) + kPdfs + nome + ".pdf");
}

}  // namespace fakes
