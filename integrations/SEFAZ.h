#pragma once
// The taxpayer-registry query of a CNPJ through the e-document server, with its one-day
// cache; also a small window to run it and take the registered or postal address.
#include <string>

#include "integrations/SEFAZ.members.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui
class TF_CEP;

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct TXMLCadastro {
    std::string XML, SituacaoRetorno, MotivoRetorno, SituacaoCadastro, Nome, Fantasia, CNPJ, IE, Endereco, Numero,
        Bairro, Cidade, CEP, UF, RegimeApuracao, CNAE;
};

class TF_SEFAZ : public ui::Form, public forms::SEFAZMembers {
public:
    explicit TF_SEFAZ(ui::Component* owner);
    ORVEX_CLASS("TF_SEFAZ", ui::Form)
    static const ui::HandlerTable& Handlers();

    // 0 active in the state, 1 registered with another situation, -1 no answer. Never raises.
    // The query runs for the session's current company whatever CodigoEmpresa says.
    int ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF);
    int ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ);
    void Inicializa(double CodigoEmpresa);
    std::string NomeDocumento() const;
    static std::string GetValueTag(const std::string& sTag, const std::string& sXML);
    static bool FindString(const std::string& sSubString, const std::string& sString);

    void FormCreate(ui::Component* Sender);
    void FormDestroy(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void cxButton1Click(ui::Component* Sender);
    void b_confirmarClick(ui::Component* Sender);

    TXMLCadastro XMLCadastro;

    net::HttpClient IdHTTP1;

protected:
    // The postal-code window belongs to the application, which may free it first.
    void Notification(ui::Component* component, ui::Operation operation) override;

private:
    void ConsultaCadastroManager(const std::string& CNPJ, const std::string& UF, TXMLCadastro& Cadastro);
    void Progresso(const std::string& texto);
    // The registration fields of a block (situation, names, documents, state, regime).
    void LeRegistro(const std::string& bloco, TXMLCadastro& destino);
    // The address fields of a registration block, and the window's labels from them.
    void LeEndereco(const std::string& bloco, TXMLCadastro& destino, bool cepComoVeio);
    void MostraEndereco();

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    std::string _Documento;
    int _Resultado = -1;
    TF_CEP* _F_CEP = nullptr;
    int v_Height = 0;
};
