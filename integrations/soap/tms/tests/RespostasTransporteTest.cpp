#include <functional>

#include "AmbienteTransporte.h"
#include "platform/core/DateTime.h"

namespace {

using namespace net::soap;

// Replies as the service platform writes them: the result element in the placeholder
// namespace, its members in the data-contract namespaces under prefixes of their own.
class RespostasTransporte : public AmbienteTransporte {
protected:
    Value Resposta(const std::string& interface, const std::string& operacao, const std::string& resultado) {
        const std::string xml =
            "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + operacao +
            "Response xmlns=\"http://tempuri.org/\"><" + operacao + "Result xmlns:a=\"" + Contrato("SGT.WebService") +
            "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" + resultado + "</" + operacao + "Result></" +
            operacao + "Response></s:Body></s:Envelope>";
        return SoapClient(r.invocation, r.types, interface).ParseResponse(operacao, xml);
    }
    // The state of a manifest's CT-e, with the texts of Objeto and Status as given.
    Value Status(const std::string& objeto, const std::string& status) {
        return Resposta("IMDFe", "ConsultaStatusMDFePorChaveCTe",
                        "<a:Objeto>" + objeto + "</a:Objeto><a:Status>" + status + "</a:Status>");
    }
    // An insurance registration of a CT-e, with the texts of two of its enumerations.
    Value Averbacao(const std::string& seguradora, const std::string& status) {
        return Resposta("ICTe", "BuscarDadosAverbacao",
                        "<a:Objeto xmlns:b=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.CTe") +
                            "\"><b:DadosAverbacao><b:Protocolo>8812</b:Protocolo><b:SeguradoraAverbacao>" + seguradora +
                            "</b:SeguradoraAverbacao><b:Status>" + status + "</b:Status></b:DadosAverbacao></a:Objeto>");
    }
};

TEST_F(RespostasTransporte, AnEmptyEnumerationElementIsTheFirstValueStored) {
    Value v = Resposta("IMDFe", "ConsultaStatusMDFePorChaveCTe", "<a:Objeto/><a:Status>true</a:Status>");
    ASSERT_TRUE(v.object);
    EXPECT_EQ(v.object->ClassName(), "RetornoOfStatusMDFeCgwIm_SdB2");
    EXPECT_TRUE(v.object->Stored("Objeto"));
    EXPECT_EQ(v.object->Get("Objeto").integer, 0);  // Todos
    EXPECT_TRUE(v.object->Get("Status").boolean);
    EXPECT_FALSE(v.object->Stored("CodigoMensagem"));
    EXPECT_FALSE(v.object->Stored("Mensagem"));
    EXPECT_EQ(v.object->Get("Mensagem").text, "");
}

TEST_F(RespostasTransporte, BooleanAndEnumerationTextsIgnoreLetterCase) {
    struct Caso {
        const char* objeto;
        const char* status;
        int ordinal;
        bool verdade;
    };
    for (const Caso& c : {Caso{"Encerrado", "TRUE", 6, true}, Caso{"encerrado", "1", 6, true},
                          Caso{"EventoInclusaoMotoristaEnviado", "false", 12, false}, Caso{"todos", "0", 0, false},
                          Caso{"Rejeicao", "", 9, false}}) {
        SCOPED_TRACE(std::string(c.objeto) + " " + c.status);
        Value v = Status(c.objeto, c.status);
        EXPECT_EQ(v.object->Get("Objeto").integer, c.ordinal);
        EXPECT_EQ(v.object->Get("Status").boolean, c.verdade);
        EXPECT_TRUE(v.object->Stored("Status"));
    }
    Value a = Averbacao("portoseguro", "todos");
    const Value& itens = a.object->Get("Objeto");
    ASSERT_EQ(itens.items.size(), 1u);
    EXPECT_EQ(itens.items[0].object->Get("SeguradoraAverbacao").integer, 3);  // PortoSeguro
    EXPECT_EQ(itens.items[0].object->Get("Status").integer, 7);               // Todos, the last one
    EXPECT_EQ(itens.items[0].object->Get("Protocolo").text, "8812");
}

TEST_F(RespostasTransporte, ATextThatNamesNoValueIsRefused) {
    struct Caso {
        std::function<Value()> ler;
        const char* erro;
    };
    const Caso casos[] = {
        // the insurers' list of the other enumeration of the same six names
        {[&] { return Averbacao("Bradesco", "Sucesso"); }, "Invalid property element: Bradesco"},
        {[&] { return Averbacao("Quorum", "Concluido"); }, "Invalid property element: Concluido"},
        {[&] { return Status("Encerrado", "sim"); }, "Invalid property element: sim"},
        {[&] { return Status("Fechado", "true"); }, "Invalid property element: Fechado"},
    };
    for (const Caso& c : casos) {
        try {
            c.ler();
            ADD_FAILURE() << "read: " << c.erro;
        } catch (const SoapError& e) {
            EXPECT_STREQ(e.what(), c.erro);
        }
    }
    EXPECT_EQ(Averbacao("Quorum", "Sucesso").object->Get("Objeto").items[0].object->Get("SeguradoraAverbacao").integer, 2);
}

// The cargo unit registered "RetornoOfboolean" first: a CT-e reply still builds the CT-e
// unit's class, whatever its xsi:type says.
TEST_F(RespostasTransporte, AReplyBuildsTheClassTheOperationDeclares) {
    for (const char* tipo : {"", " i:type=\"a:RetornoOfboolean\""}) {
        SCOPED_TRACE(tipo);
        const std::string xml =
            std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                        "<ConfirmarPagamentoCTeResponse xmlns=\"http://tempuri.org/\"><ConfirmarPagamentoCTeResult") +
            tipo + " xmlns:a=\"" + Contrato("SGT.WebService") +
            "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><a:Objeto>true</a:Objeto>"
            "</ConfirmarPagamentoCTeResult></ConfirmarPagamentoCTeResponse></s:Body></s:Envelope>";
        Value v = SoapClient(r.invocation, r.types, "ICTe").ParseResponse("ConfirmarPagamentoCTe", xml);
        ASSERT_TRUE(v.object);
        EXPECT_EQ(v.object->Info().name + " " + v.object->Info().unit, "RetornoOfboolean2 WSCTe");
        EXPECT_TRUE(v.object->Get("Objeto").boolean);
    }
    const ClassInfo* primeiro = r.types.URIToClass(Contrato("SGT.WebService"), "RetornoOfboolean");
    ASSERT_NE(primeiro, nullptr);
    EXPECT_EQ(primeiro->unit, "WSCargas");
}

// Nested members take the classes of their own unit: the manifest's carrier is the Empresa of
// the people contracts, the MDF-e unit's Empresa4.
TEST_F(RespostasTransporte, AManifestReadsIntoTheMDFeUnitsClasses) {
    const std::string mdfe = Contrato("Dominio.ObjetosDeValor.WebService.MDFe");
    Value v = Resposta("IMDFe", "BuscarMDFePorProtocolo",
                       "<a:Objeto xmlns:b=\"" + mdfe + "\"><b:Chave>13240512345678000195580010000003211000003219</b:Chave>"
                       "<b:ChavesDeCTe><b:string>k1</b:string><b:string>k2</b:string></b:ChavesDeCTe>"
                       "<b:DataAutorizacao>2024-05-20T09:15:00</b:DataAutorizacao>"
                       "<b:ProtocolosDeCTe><b:int>71</b:int><b:int>72</b:int></b:ProtocolosDeCTe>"
                       "<b:StatusMDFe>Autorizado</b:StatusMDFe>"
                       "<b:TransportadoraEmitente xmlns:c=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas") +
                       "\"><c:CNPJ>12345678000195</c:CNPJ><c:Ativo i:nil=\"true\"/></b:TransportadoraEmitente>"
                       "</a:Objeto><a:Status>true</a:Status>");
    ASSERT_TRUE(v.object);
    EXPECT_EQ(v.object->Info().name + " " + v.object->Info().unit, "RetornoOfMDFeUBGeyIFJ2 WSMDFe");
    const TRemotable& manifesto = *v.object->Get("Objeto").object;
    EXPECT_EQ(manifesto.Info().name + " " + manifesto.Info().unit, "MDFe2 WSMDFe");
    EXPECT_EQ(manifesto.Get("ChavesDeCTe").items.size(), 2u);
    EXPECT_EQ(manifesto.Get("ProtocolosDeCTe").items.at(1).integer, 72);
    EXPECT_EQ(manifesto.Get("StatusMDFe").integer, 4);  // Autorizado
    EXPECT_EQ(manifesto.Get("DataAutorizacao").text, "2024-05-20T09:15:00");
    EXPECT_FALSE(manifesto.Stored("XML"));
    const TRemotable& empresa = *manifesto.Get("TransportadoraEmitente").object;
    EXPECT_EQ(empresa.Info().name + " " + empresa.Info().unit, "Empresa4 WSMDFe");
    EXPECT_EQ(empresa.Get("CNPJ").text, "12345678000195");
    EXPECT_TRUE(empresa.Stored("Ativo"));
    EXPECT_FALSE(empresa.Stored("Certificado"));
}

// A message that counts its destructions.
class Contado : public TRemotable {
public:
    Contado(const ClassInfo& info, int& destruidos) : TRemotable(info), destruidos_(destruidos) {}
    ~Contado() override { ++destruidos_; }

private:
    int& destruidos_;
};

class DestruicaoTransporte : public AmbienteTransporte {
protected:
    std::unique_ptr<TRemotable> Objeto(const std::string& classe, const std::string& unidade) {
        ++criados;
        return std::make_unique<Contado>(*r.types.FindClass(classe, unidade), destruidos);
    }
    int criados = 0, destruidos = 0;
};

TEST_F(DestruicaoTransporte, AVehicleFreesItsTrailersTheirDriversAndItsMembersOnce) {
    auto veiculo = Objeto("Veiculo2", "WSNFe");
    std::vector<Value> reboques;
    for (int i = 0; i < 2; ++i) {
        auto reboque = Objeto("Veiculo2", "WSNFe");
        auto motorista = Objeto("Motorista2", "WSNFe");
        motorista->Set("Transportador", Value::Obj(Objeto("Empresa3", "WSNFe")));
        std::vector<Value> motoristas;
        motoristas.push_back(Value::Obj(std::move(motorista)));
        reboque->Set("Motoristas", Value::Arr("ArrayOfMotorista", std::move(motoristas)));
        reboques.push_back(Value::Obj(std::move(reboque)));
    }
    veiculo->Set("Reboques", Value::Arr("ArrayOfVeiculo", std::move(reboques)));
    auto modelo = Objeto("Modelo2", "WSNFe");
    modelo->Set("Marca", Value::Obj(Objeto("Marca2", "WSNFe")));
    veiculo->Set("Modelo", Value::Obj(std::move(modelo)));
    veiculo->Set("Transportador", Value::Obj(Objeto("Empresa3", "WSNFe")));
    // replacing an object member frees the one replaced, once
    veiculo->Set("Transportador", Value::Obj(Objeto("Empresa3", "WSNFe")));
    EXPECT_EQ(destruidos, 1);
    veiculo.reset();
    EXPECT_EQ(criados, 11);
    EXPECT_EQ(destruidos, criados);
}

TEST_F(DestruicaoTransporte, AWaterwayManifestFreesItsWholeTreeOnce) {
    auto aquaviario = Objeto("MDFeAquaviario2", "WSMDFe");
    for (const char* membro : {"Destino", "Origem"}) aquaviario->Set(membro, Value::Obj(Objeto("Localidade2", "WSMDFe")));
    for (const char* membro : {"PortoDesembarque", "PortoEmbarque"}) {
        auto porto = Objeto("Porto2", "WSMDFe");
        porto->Set("Empresa", Value::Obj(Objeto("Empresa4", "WSMDFe")));
        aquaviario->Set(membro, Value::Obj(std::move(porto)));
    }
    for (const char* membro : {"TerminaisDestino", "TerminaisOrigem"}) {
        std::vector<Value> terminais;
        terminais.push_back(Value::Obj(Objeto("TerminalPorto2", "WSMDFe")));
        terminais.push_back(Value::Obj(Objeto("TerminalPorto2", "WSMDFe")));
        aquaviario->Set(membro, Value::Arr("ArrayOfTerminalPorto", std::move(terminais)));
    }
    auto manifesto = Objeto("MDFe2", "WSMDFe");
    manifesto->Set("TransportadoraEmitente", Value::Obj(Objeto("Empresa4", "WSMDFe")));
    manifesto->Set("DataAutorizacao", Value::Date(core::DateTime::FromDateTime(2024, 5, 20, 9, 15, 0, 0)));
    aquaviario->Set("MDFe", Value::Obj(std::move(manifesto)));
    aquaviario->Set("TransportadoraEmitente", Value::Obj(Objeto("Empresa3", "WSMDFe")));
    auto viagem = Objeto("Viagem2", "WSMDFe");
    std::vector<Value> escalas;
    escalas.push_back(Value::Obj(Objeto("Schedule2", "WSMDFe")));
    viagem->Set("Schedules", Value::Arr("ArrayOfSchedule", std::move(escalas)));
    aquaviario->Set("Viagem", Value::Obj(std::move(viagem)));
    EXPECT_EQ(destruidos, 0);
    aquaviario.reset();
    EXPECT_EQ(criados, 16);
    EXPECT_EQ(destruidos, criados);
}

}  // namespace
