/*
 * Calls Java classes by name from C++ and checks arguments, results, kept state and messages
 * coming back. The fixture defines the classes in JavaRegistry with lambdas whose C++ signatures
 * fix the types a call must match. Failures reach the caller as Error. Messages go the other way:
 * PostJavaMessage queues them, and a later frame hands them to the handler of a scene object.
 */
#include "engine/java/java.h"

#include <thread>

#include "engine/java/java_registry.h"
#include "engine/template/schema.h"
#include "engine/widgets/harness.h"

namespace zilun {

/// Takes messages as a scene object of the game would.
class MessageProbe : public Component {
public:
    void OnShareDidFinish(const std::string& text) { received.push_back(text); }
    std::vector<std::string> received;
};

// The handler name here is the method name that a posted message carries.
ZILUN_COMPONENT(MessageProbe, Component) {
    schema.Handler("OnShareDidFinish", &MessageProbe::OnShareDidFinish);
}

namespace testing {
namespace {

// The lambdas capture this, so they work only while the Counter lives at its address; the fixture
// creates it with make_shared and does not copy it.
class Counter : public JavaInstance {
public:
    explicit Counter(int start) : JavaInstance("test.Counter"), value_(start) {
        Method("add", [this](int amount) { return value_ += amount; });
        Method("label",
               [this](const std::string& prefix) { return prefix + std::to_string(value_); });
    }

private:
    int value_;
};

class JavaBridgeTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        JavaRegistry::main()
            .Define("test.Echo")
            .Static("twice", [](const std::string& text) { return text + text; })
            .Static("length", [](const Bytes& bytes) { return static_cast<int>(bytes.size()); })
            .Static("choose", [](bool first, int a, int b) { return first ? a : b; })
            .Static("nothing", [] {})
            .Static("fail", []() -> int { throw Error("the host failed"); });
        // Makes a new Counter for each call, so counters do not share a value.
        JavaRegistry::main().Define("test.Counter").Constructor([](int start) {
            return std::make_shared<Counter>(start);
        });
    }
};

TEST_F(JavaBridgeTest, StaticMethodsAreCalledByNameWithTheirArguments) {
    const JavaClass echo("test.Echo");
    EXPECT_EQ(echo.CallStatic<std::string>("twice", "字"), "字字");
    EXPECT_EQ(echo.CallStatic<int>("length", Bytes{1, 2, 3}), 3);
    EXPECT_EQ(echo.CallStatic<int>("choose", false, 4, 5), 5);
    // A method without a result gives an empty JavaValue.
    EXPECT_EQ(echo.CallStatic<JavaValue>("nothing"), JavaValue());
    echo.CallStatic("twice", "the result may be ignored");
}

TEST_F(JavaBridgeTest, AnUnknownNameOrAWrongTypeThrowsToTheCaller) {
    // An unknown class fails here already, while an unknown method fails only when it is called.
    EXPECT_THROW(JavaClass("test.Missing"), Error);
    const JavaClass echo("test.Echo");
    EXPECT_THROW(echo.CallStatic("missing"), Error);
    EXPECT_THROW(echo.CallStatic<std::string>("twice", 7), Error) << "an int for a String";
    EXPECT_THROW(echo.CallStatic<std::string>("twice"), Error) << "too few arguments";
    EXPECT_THROW(echo.CallStatic<std::string>("twice", "a", "b"), Error) << "too many";
    // Arguments are matched by type and not converted: 1 does not pass for true.
    EXPECT_THROW(echo.CallStatic<int>("choose", 1, 4, 5), Error) << "an int for a boolean";
    EXPECT_THROW(echo.CallStatic<bool>("twice", "a"), Error) << "a String for a boolean result";
    EXPECT_THROW(echo.CallStatic<int>("fail"), Error) << "the host's own exception";
    // The throw itself is asserted above; this reads the message, which has to name class and
    // method.
    try {
        echo.CallStatic<std::string>("twice", 7);
    } catch (const Error& error) {
        EXPECT_NE(std::string(error.what()).find("test.Echo.twice"), std::string::npos);
    }
}

TEST_F(JavaBridgeTest, ObjectsKeepTheirStateAcrossCalls) {
    const JavaObject counter = JavaObject::New("test.Counter", 10);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter.Call<int>("add", 5), 15);
    // Reads the 15 that the call before left in the object.
    EXPECT_EQ(counter.Call<std::string>("label", "n="), "n=15");
    EXPECT_THROW(counter.Call("missing"), Error);
    EXPECT_THROW(JavaObject::New("test.Counter", "ten"), Error);
    EXPECT_THROW(JavaObject::New("test.Echo"), Error) << "a class without a constructor";
    EXPECT_THROW(JavaObject().Call("add", 1), Error) << "a null object";
}

TEST_F(JavaBridgeTest, AnIntentThatNoActivityTakesThrows) {
    // No activity starter is set at this point.
    EXPECT_THROW(StartActivity({Intent::ACTION_VIEW, "market://details?id=x", "com.store"}), Error);
    std::vector<std::string> started;
    JavaRegistry::main().SetActivityStarter(
        [&](const Intent& intent) { started.push_back(intent.data); });
    StartActivity({Intent::ACTION_VIEW, "https://example.org", ""});
    EXPECT_EQ(started, std::vector<std::string>{"https://example.org"});
}

TEST_F(JavaBridgeTest, AMessageBackArrivesOnTheMainThreadInALaterFrame) {
    auto& probe = Object::Create("ShareCommon").Add<MessageProbe>();
    const int errors = HandlerErrorCount();
    // Joined at once, so the message is certainly posted before the frames run, and still it comes
    // from a thread other than the main one.
    std::thread([] { PostJavaMessage("ShareCommon", "OnShareDidFinish", "weixin"); }).join();
    PostJavaMessage("Nobody", "OnShareDidFinish", "lost");
    EXPECT_TRUE(probe.received.empty());
    Frames();
    EXPECT_EQ(probe.received, std::vector<std::string>{"weixin"});
    EXPECT_EQ(HandlerErrorCount(), errors) << "a message that nobody takes is no error";
}

}  // namespace
}  // namespace testing
}  // namespace zilun
