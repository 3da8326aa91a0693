// The XML of authorised notes saved into the folder the clerk picks, and the e-mail again: one
// request per 'FA' address, a red line for a recipient without one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "fakes/TempDir.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/ui/GridView.h"

namespace exportacao_xml_test {

class ExportacaoXml : public AmbienteEnvio {
protected:
    void SetUp() override {
        AmbienteEnvio::SetUp();
        NotaAutorizadaNaLista();
    }
    static void Marca(TF_eDoc& j, int nota) {
        ui::Dispatch::Click(*j.b_DesmarcarTodos);
        ui::cxGridDBColumn& sel = *j.DBTVRomaneio->GetColumnByFieldName("SEL");
        ui::cxGridDBColumn& id = *j.DBTVRomaneio->GetColumnByFieldName("ID_NOTA_FISCAL");
        for (int linha = 1; linha <= j.Q_Romaneio->RecordCount(); ++linha)
            if (j.DBTVRomaneio->Value(linha, id).AsInteger() == nota) j.DBTVRomaneio->ToggleCheck(linha, sel);
    }
    static std::string Le(const std::string& arquivo) {
        std::ifstream in(arquivo, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void ReenviaEmail(int nota) {
        Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = " + std::to_string(nota));
        AbreRomaneio([&](TF_eDoc& j) {
            Marca(j, nota);
            pessoa.ExpectMessage("Deseja reenviar o email da nota Fiscal eletrônica?", ui::mrYes);
            ui::Dispatch::Click(*j.btnReenvia);
            log = Log(j);
        });
    }
    fakes::TempDir pasta{"orvex-xml"};
    std::string log;
};

TEST_F(ExportacaoXml, TheAuthorisedNoteIsSavedUnderItsKey) {
    const std::string chave = "50261247231085000182550010000075001000075000";
    servidor.AdicionaAutorizada(chave, "7500", "1");
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, 7500);
        pessoa.ExpectMessage("Deseja realmente Exportar o XML?", ui::mrYes);
        pessoa.ExpectFolder(pasta.Path());
        ui::Dispatch::Click(*j.btnExporta);
    });
    const std::string xml = Le(pasta.File(chave + ".xml"));
    EXPECT_EQ(xml.rfind("<nfeProc", 0), 0u) << xml;
    EXPECT_NE(xml.find("<chNFe>" + chave + "</chNFe>"), std::string::npos) << xml;
}

TEST_F(ExportacaoXml, ATypedNoteIsRefusedByItsNumber) {
    AbreRomaneio([&](TF_eDoc& j) {
        Marca(j, 7101);
        pessoa.ExpectMessage(
            "A(s) nota(s) 7101 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
            "Autorizadas ou Canceladas! ");
        ui::Dispatch::Click(*j.btnExporta);
    });
}

TEST_F(ExportacaoXml, ARecipientWithTwoBillingAddressesGetsTwoRequests) {
    ReenviaEmail(7101);
    const auto emails = servidor.Emails();
    ASSERT_EQ(emails.size(), 2u);
    EXPECT_EQ(emails[0].destinatario, "nfe@pantanalcarnes.com.br");
    EXPECT_EQ(emails[1].destinatario, "fiscal@pantanalcarnes.com.br");
    for (const auto& e : emails) {
        EXPECT_EQ(e.tipo, "nfe");
        EXPECT_EQ(e.chave, Chave(7101));
        EXPECT_EQ(e.assunto, "NOTA FISCAL ELETRÔNICA : 7101");
        EXPECT_EQ(e.texto, "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
        EXPECT_EQ(e.anexaPdf, "1");
    }
    EXPECT_NE(log.find("Email enviado com sucesso! Nota: 7101 ! Destinatário :Casa de Carnes Pantanal Ltda"),
              std::string::npos)
        << log;
}

TEST_F(ExportacaoXml, ARecipientWithoutAddressGetsOnlyARedLine) {
    ReenviaEmail(7102);
    EXPECT_TRUE(servidor.Emails().empty());
    EXPECT_NE(log.find("Não  existe email cadastrado para destinatário: Frigorifico del Plata SA, nota :7102"),
              std::string::npos)
        << log;
}

}  // namespace exportacao_xml_test
