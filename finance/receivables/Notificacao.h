#pragma once
// The e-mail composer: one text turned into one queued notification per ticked recipient
// entity, with the window's attachments. The caller hands over the process, the table the
// rows refer to, the entities with their placeholders and the company.
#include <memory>
#include <string>
#include <vector>

#include "finance/receivables/Notificacao.members.h"
#include "finance/receivables/Notify.h"
#include "framework/Form5.h"

namespace ui {
class HandlerTable;
}  // namespace ui

class TF_Notify : public TF_Single_Form5, public forms::NotificacaoMembers {
public:
    explicit TF_Notify(ui::Component* owner);
    ~TF_Notify() override;
    ORVEX_CLASS("TF_Notify", TF_Single_Form5)
    static const ui::HandlerTable& Handlers();

    double idProcesso = 0;
    double codigoEmpresa = 0;
    std::string vTabela;
    // The window's files; each notification takes copies of them.
    std::vector<std::unique_ptr<TAnexo>> listaAnexos;
    // The caller's entities (not owned), found by id for the placeholders.
    std::vector<TEntidade*> ListaEntidades;
    std::vector<std::unique_ptr<TNotificacoes>> listaNotificacoes;

    // Prepares the window; called once before showing it.
    void gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                               const std::vector<TEntidade*>& ListaEntidade, double vCodigoEmpresa,
                               bool vExibiListaAnexos);
    // False (after the warning) when a file of that name is already attached.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const std::string& arquivo);
    void alimentarGridDestinatario(const std::vector<TEntidade*>& lista);
    void alimentarListaNotificacoes();
    bool validarListaDeEmail(const std::vector<std::unique_ptr<TNotificacoes>>& lista);
    void gravarEmailsEntidade(const std::vector<std::unique_ptr<TNotificacoes>>& lista);
    bool existeDestinatarioSelecionado();
    static bool validarEmail(const std::string& email);
    // The e-mail kind of the recipient rows of a process ("" for none) and the kind a typed
    // address is registered under.
    static std::string TipoEmailProcesso(double processo);
    static std::string TipoEmailRegistro(double processo);

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void btnEnviarClick(ui::Component* Sender);
    void btnEmailDestinatarioClick(ui::Component* Sender);
    void btnLocalizarAssuntoClick(ui::Component* Sender);
    void b_SelecionarTodosClick(ui::Component* Sender);
    void b_DesmarcarTodosClick(ui::Component* Sender);
    void b_InverterSelecaoClick(ui::Component* Sender);
    void btnAnexarArquivoClick(ui::Component* Sender);
    void btnRemoverAnexoClick(ui::Component* Sender);
    void lvAnexosDblClick(ui::Component* Sender);
    void cmbRemetenteChange(ui::Component* Sender);

private:
    void MarcaLinhas(int (*novo)(int atual));
    void ListaAnexo(const TAnexo& anexo);
    std::string RemetenteEscolhido() const;
};

extern TF_Notify* F_Notify;
