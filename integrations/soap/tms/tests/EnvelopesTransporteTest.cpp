#include "AmbienteTransporte.h"
#include "platform/core/DateTime.h"

namespace {

using namespace net::soap;

// Requests of the three services, each compared with its golden envelope. Enumeration values
// are given by their ordinals, so the order of the values is checked with their texts.
class EnvelopesTransporte : public AmbienteTransporte {
protected:
    SoapRequest Pedido(const std::string& interface, const std::string& operacao, const std::vector<const Value*>& args) {
        return SoapClient(r.invocation, r.types, interface).BuildRequest(operacao, args);
    }
};

TEST_F(EnvelopesTransporte, TextListsAreSerializationArraysOfStringItemsAndTheDecimalIsPlain) {
    Value os = Value::Str("OS-2024-0017"), container = Value::Str("MSKU1234565"), tara = Value::Dec("2250.50");
    Value lacres = Value::Arr("ArrayOfstring", {});
    lacres.items.push_back(Value::Str("L-001"));
    lacres.items.push_back(Value::Str("L-002"));
    Value chaves = Value::Arr("ArrayOfstring", {});
    chaves.items.push_back(Value::Str("35240512345678000195550010000045121000045127"));
    SoapRequest p = Pedido("INFe", "EnvioNFeColeta", {&os, &container, &tara, &lacres, &chaves});
    EXPECT_EQ(p.envelope, Golden("EnvioNFeColeta.xml"));
    EXPECT_EQ(p.soapAction, "http://tempuri.org/INFe/EnvioNFeColeta");
}

TEST_F(EnvelopesTransporte, AStreamTravelsAsBase64AndAnEmptyOneAsNil) {
    Value imagem = Value::Byt(std::string("\x89PNG\r\n", 6));
    EXPECT_EQ(Pedido("INFe", "EnviarStreamImagemCanhoto", {&imagem}).envelope, Golden("EnviarStreamImagemCanhoto.xml"));
    Value vazia = Value::Byt("");
    EXPECT_EQ(Pedido("INFe", "EnviarStreamImagemCanhoto", {&vazia}).envelope,
              Golden("EnviarStreamImagemCanhotoVazio.xml"));
}

// An assigned empty array is an empty wrapper; members never assigned are left out.
TEST_F(EnvelopesTransporte, AManualManifestWritesOnlyWhatWasAssigned) {
    auto manual = Novo("MDFeManual2", "WSMDFe");
    manual->Set("Motoristas", Value::Arr("ArrayOfMotorista", {}));
    Value cargas = Value::Arr("ArrayOfint", {});
    cargas.items.push_back(Value::Int(1501));
    cargas.items.push_back(Value::Int(1502));
    manual->Set("ProtocolosDasCargas", std::move(cargas));
    auto veiculo = Novo("Veiculo2", "WSMDFe");
    veiculo->Set("Placa", Value::Str("ABC1D23"));
    manual->Set("Veiculo", Value::Obj(std::move(veiculo)));
    Value v = Value::Obj(std::move(manual));
    SoapRequest p = Pedido("IMDFe", "SolicitarEmissaoMDFe", {&v});
    EXPECT_EQ(p.envelope, Golden("SolicitarEmissaoMDFe.xml"));
    EXPECT_EQ(p.soapAction, "http://tempuri.org/IMDFe/SolicitarEmissaoMDFe");
}

TEST_F(EnvelopesTransporte, AWaterwayManifestStateIsTextsAnEnumerationAndADateTime) {
    Value chave = Value::Str("13240512345678000195580010000003211000003219");
    Value status = Value::Enum("StatusMDFe", 6);  // Encerrado
    Value protocolo = Value::Str("913240000012345");
    Value data = Value::Date(core::DateTime::FromDateTime(2024, 5, 20, 14, 30, 0, 0));
    Value mensagem = Value::Str("");
    Value motivo = Value::Str("Encerramento no porto de Manaus");
    SoapRequest p = Pedido("IMDFe", "AtualizarSituacaoMDFeAquaviario",
                           {&chave, &status, &protocolo, &data, &mensagem, &motivo});
    EXPECT_EQ(p.envelope, Golden("AtualizarSituacaoMDFeAquaviario.xml"));
}

// A substitution inside the CT-e: a double, a yes/no enumeration written as its text, members
// in the namespace of the CT-e contracts.
TEST_F(EnvelopesTransporte, ASubstituteCTeCarriesItsSubstitution) {
    auto substituicao = Novo("CTeSubstituicao2", "WSCTe");
    substituicao->Set("Chave", Value::Str("35240512345678000195570010000045111000045110"));
    substituicao->Set("ContribuinteICMS", Value::Enum("OpcaoSimNao", 1));  // Sim
    substituicao->Set("DataEmissao", Value::Date(core::DateTime::FromDateTime(2024, 5, 18, 8, 0, 0, 0)));
    substituicao->Set("Emitente", Value::Dbl(12345678000195.0));
    substituicao->Set("Tipo", Value::Enum("TipoDocumentoAnulacao", 1));  // CTe
    substituicao->Set("Valor", Value::Dec("1520.75"));
    auto cte = Novo("CTe3", "WSCTe");
    cte->Set("CTeSubstituicao", Value::Obj(std::move(substituicao)));
    cte->Set("Numero", Value::Int(4512));
    cte->Set("TipoCTE", Value::Enum("TipoCTE", 4));  // Substituto
    Value v = Value::Obj(std::move(cte)), carga = Value::Int(98765);
    SoapRequest p = Pedido("ICTe", "EnviarCTe", {&v, &carga});
    EXPECT_EQ(p.envelope, Golden("EnviarCTe.xml"));
    EXPECT_EQ(p.soapAction, "http://tempuri.org/ICTe/EnviarCTe");
}

TEST_F(EnvelopesTransporte, AccentedEnumerationTextsAreWrittenAsTheyAre) {
    auto dados = Novo("DadosBancarios2", "WSNFe");
    dados->Set("Agencia", Value::Str("0341"));
    dados->Set("TipoContaBanco", Value::Enum("TipoContaBanco", 2));  // Poupança
    auto remetente = Novo("Pessoa2", "WSNFe");
    remetente->Set("DadosBancarios", Value::Obj(std::move(dados)));
    remetente->Set("RazaoSocial", Value::Str("Frigorífico Boa Vista Ltda"));
    auto protocolo = Novo("Protocolos4", "WSNFe");
    protocolo->Set("Remetente", Value::Obj(std::move(remetente)));
    protocolo->Set("protocoloIntegracaoCarga", Value::Int(1207));
    Value v = Value::Obj(std::move(protocolo));
    EXPECT_EQ(Pedido("INFe", "ConfirmarRecebimentoCargaAguardandoNotasFiscais", {&v}).envelope,
              Golden("ConfirmarRecebimentoCargaAguardandoNotasFiscais.xml"));
}

// The stored flag decides, not the value: members never assigned are left out although they
// hold an empty text, 0 or the first enumeration value; assigned, the same values are written.
TEST_F(EnvelopesTransporte, AMemberIsWrittenOnceAssignedWhateverItsValue) {
    const std::string nfe = "xmlns=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.NFe") + "\"";
    auto canhoto = Novo("Canhoto2", "WSNFe");
    Value vazio = Value::Obj(std::move(canhoto));
    const std::string antes = Pedido("INFe", "EnviarDigitalizacaoCanhoto", {&vazio}).envelope;
    EXPECT_NE(antes.find("<canhotoIntegracao></canhotoIntegracao>"), std::string::npos) << antes;

    auto preenchido = Novo("Canhoto2", "WSNFe");
    preenchido->Set("Observacao", Value::Str(""));
    preenchido->Set("Protocolo", Value::Int(0));
    preenchido->Set("SituacaoCanhoto", Value::Enum("SituacaoCanhoto", 0));  // Todas
    Value v = Value::Obj(std::move(preenchido));
    const std::string depois = Pedido("INFe", "EnviarDigitalizacaoCanhoto", {&v}).envelope;
    EXPECT_NE(depois.find("<canhotoIntegracao><Observacao " + nfe + "></Observacao><Protocolo " + nfe +
                          ">0</Protocolo><SituacaoCanhoto " + nfe + ">Todas</SituacaoCanhoto></canhotoIntegracao>"),
              std::string::npos)
        << depois;
}

}  // namespace
